#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>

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

constexpr std::size_t kAnySize = 1 << 20;

TEST(FileIo, ReadErrorsAreNumbered) {
    TempDir dir;
    std::string bytes;
    EXPECT_EQ(ReadWholeFile(dir.File("missing.tgl"), bytes, kAnySize).number, kFileNotFound);
    EXPECT_EQ(ReadWholeFile(dir.File("nofolder/missing.tgl"), bytes, kAnySize).number,
              kPathNotFound);
    WriteBytes(dir.File("plain"), "x");
    EXPECT_EQ(ReadWholeFile(dir.File("plain/missing.tgl"), bytes, kAnySize).number, kPathNotFound);
    EXPECT_EQ(ReadWholeFile(dir.path(), bytes, kAnySize).number, kPathFileAccessError);
    EXPECT_EQ(ReadWholeFile("", bytes, kAnySize).number, kBadFileName);
}

// Devices, FIFOs and files over the reader's limit are refused before anything is read;
// a FIFO without a writer must not block the open.
TEST(FileIo, FilesThatAreNoFilesOrTooBigAreRefusedUnread) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    WriteBytes(dir.File("eleven"), "12345678901");
    WriteBytes(dir.File("ten"), "1234567890");
    std::filesystem::create_symlink("/dev/zero", dir.File("zero-link"));
    for (const std::string& path :
         {std::string("/dev/zero"), dir.File("fifo"), dir.File("eleven"), dir.File("zero-link")}) {
        std::string bytes = "left over";
        const FileResult read = ReadWholeFile(path, bytes, 10);
        EXPECT_EQ(read.number, kRefusedFile) << path;
        EXPECT_TRUE(bytes.empty()) << path;
    }
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(dir.File("ten"), bytes, 10));
    EXPECT_EQ(bytes, "1234567890");
}

TEST(FileIo, FileNamesBecomeLatin1Text) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain.tgp", "plain.tgp"},
        {"R\xc3\xa4tsel.tgp", "R\xe4tsel.tgp"},  // a with diaeresis, two bytes
        {"\xc3\xbf", "\xff"},                    // the last Latin-1 character
        {"\xe2\x82\xac"
         "5.tgl",
         "?5.tgl"},                          // euro sign: outside Latin-1
        {"\xe6\x97\xa5\xe6\x9c\xac", "??"},  // two CJK characters
        {"\xf0\x9f\x98\x80!", "?!"},         // four bytes
        {"a\xff"
         "b",
         "a?b"},              // not UTF-8
        {"\xc0\xaf", "?"},    // overlong form of a slash
        {"end\xc3", "end?"},  // cut short at the end
        {"\xc3(", "?("},      // cut short before ASCII
    };
    for (const auto& [name, latin1] : cases) EXPECT_EQ(FileNameToLatin1(name), latin1) << name;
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
