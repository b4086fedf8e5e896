#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/file_io.h"
#include "temp_dir.h"

namespace tg::test {
namespace {

int FilesIn(const std::string& folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

TEST(FileIo, ReadErrorsAreNumbered) {
    TempDir dir;
    std::string bytes;
    EXPECT_EQ(ReadWholeFile(dir.File("missing.tgl"), bytes).number, kFileNotFound);
    EXPECT_EQ(ReadWholeFile(dir.File("nofolder/missing.tgl"), bytes).number, kPathNotFound);
    WriteBytes(dir.File("plain"), "x");
    EXPECT_EQ(ReadWholeFile(dir.File("plain/missing.tgl"), bytes).number, kPathNotFound);
    EXPECT_EQ(ReadWholeFile(dir.path(), bytes).number, kPathFileAccessError);
    EXPECT_EQ(ReadWholeFile("", bytes).number, kBadFileName);
}

TEST(FileIo, ErrnoMapping) {
    const std::pair<int, int> cases[] = {{ENOSPC, kDiskFull},
                                         {EFBIG, kDiskFull},
                                         {EIO, kDeviceIoError},
                                         {EACCES, kPermissionDenied},
                                         {ENAMETOOLONG, kBadFileName}};
    for (const auto& [err, number] : cases)
        EXPECT_EQ(ErrorNumberFromErrno(err, "/x"), number) << err;
}

TEST(FileIo, ReplaceFileKeepsPermissionsAndLeavesNoTemporaryFile) {
    TempDir dir;
    const std::string path = dir.File("list.tgl");
    WriteBytes(path, "old contents that are longer");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(ReplaceFile(path, "new"));
    EXPECT_EQ(ReadBytes(path), "new");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(FilesIn(dir.path()), 1);
}

TEST(FileIo, ReplaceFileInAMissingFolderFails) {
    TempDir dir;
    const FileResult result = ReplaceFile(dir.File("gone/list.tgl"), "x");
    EXPECT_EQ(result.number, kPathNotFound);
    EXPECT_FALSE(result.reason.empty());
    EXPECT_EQ(FilesIn(dir.path()), 0);
}

// A write that fails part-way (here: a file size limit, which binds root too) leaves the old
// file exactly as it was and no temporary file behind.
TEST(FileIo, AFailedWriteLeavesTheOldFile) {
    TempDir dir;
    const std::string path = dir.File("list.tgl");
    WriteBytes(path, "old");
    FileResult result;
    {
        FileSizeLimit limit(16);
        result = ReplaceFile(path, std::string(1000, 'x'));
    }
    EXPECT_EQ(result.number, kDiskFull);
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(FilesIn(dir.path()), 1);
}

TEST(FileIo, CreateEmptyFileLeavesAnExistingFileAlone) {
    TempDir dir;
    const std::string path = dir.File("a.tgl");
    ASSERT_TRUE(CreateEmptyFile(path));
    EXPECT_TRUE(FileExists(path));
    WriteBytes(path, "keep");
    ASSERT_TRUE(CreateEmptyFile(path));
    EXPECT_EQ(ReadBytes(path), "keep");
    EXPECT_EQ(CreateEmptyFile(dir.File("no/a.tgl")).number, kPathNotFound);
    EXPECT_FALSE(FileExists(dir.path()));
}

TEST(FileIo, JoinPath) {
    EXPECT_EQ(JoinPath("/home/u", "tessagram.cfg"), "/home/u/tessagram.cfg");
    EXPECT_EQ(JoinPath("/", "tessagram.cfg"), "/tessagram.cfg");
}

}  // namespace
}  // namespace tg::test
