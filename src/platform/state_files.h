#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/file_io.h"

namespace tg {

// The folder of the recovery copies: tessagram/recovery in the user's state folder
// ($XDG_STATE_HOME when it is an absolute path, else ~/.local/state). Empty when the user has
// no home folder.
std::string RecoveryFolder();

// The files the program keeps for itself in the user's state folder, never a user's own file:
// private folders, files written safely and read back, and their removal.
class StateFiles {
  public:
    virtual ~StateFiles() = default;
    // Makes the folder, and the folders above it that are missing, for the user alone (0700);
    // a folder that exists already loses the access of others.
    virtual FileResult MakePrivateFolder(const std::string& path) = 0;
    // Writes the file as a save writes a user's file: whole or not at all. A new file is
    // readable by the user alone (0600).
    virtual FileResult Write(const std::string& path, const std::string& bytes) = 0;
    virtual FileResult Read(const std::string& path, std::string& bytes, std::size_t maxBytes) = 0;
    // The names of the entries of a folder, without "." and ".."; none when it cannot be read.
    virtual std::vector<std::string> List(const std::string& folder) = 0;
    virtual bool Exists(const std::string& path) = 0;
    virtual bool IsFolder(const std::string& path) = 0;
    virtual void Remove(const std::string& path) = 0;
    // Removes the folder with the files in it; one that holds a folder stays.
    virtual void RemoveFolder(const std::string& path) = 0;
};

// The state files on the disk.
class DiskStateFiles : public StateFiles {
  public:
    FileResult MakePrivateFolder(const std::string& path) override;
    FileResult Write(const std::string& path, const std::string& bytes) override;
    FileResult Read(const std::string& path, std::string& bytes, std::size_t maxBytes) override;
    std::vector<std::string> List(const std::string& folder) override;
    bool Exists(const std::string& path) override;
    bool IsFolder(const std::string& path) override;
    void Remove(const std::string& path) override;
    void RemoveFolder(const std::string& path) override;
};

}  // namespace tg
