#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>

#include "platform/file_io.h"
#include "platform/windows1252.h"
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
        EXPECT_EQ(read.reason,
                  path == dir.File("eleven") ? "is larger than 10 bytes" : "is not a regular file")
            << path;
        EXPECT_TRUE(bytes.empty()) << path;
    }
    std::string bytes;
    EXPECT_EQ(ReadWholeFile(dir.path(), bytes, 1 << 20).reason, "is a folder");
    // The limit is named in the largest unit that divides it.
    WriteBytes(dir.File("big"), "");
    std::filesystem::resize_file(dir.File("big"), (3 << 20) + 1);
    EXPECT_EQ(ReadWholeFile(dir.File("big"), bytes, 3 << 20).reason, "is larger than 3 MiB");
    EXPECT_EQ(ReadWholeFile(dir.File("big"), bytes, 1536).reason, "is larger than 1536 bytes");
    // What a path names, before anything is read.
    EXPECT_EQ(ProbeReadableFile(dir.path()).reason, "is a folder");
    EXPECT_EQ(ProbeReadableFile(dir.File("fifo")).reason, "is not a regular file");
    EXPECT_EQ(ProbeReadableFile(dir.File("gone")).number, kFileNotFound);
    EXPECT_TRUE(ProbeReadableFile(dir.File("ten")));
    ASSERT_TRUE(ReadWholeFile(dir.File("ten"), bytes, 10));
    EXPECT_EQ(bytes, "1234567890");
}

TEST(FileIo, FileNamesBecomeWindows1252Text) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain.tgp", "plain.tgp"},
        {"R\xc3\xa4tsel.tgp", "R\xe4tsel.tgp"},  // a with diaeresis, two bytes
        {"\xc3\xbf", "\xff"},                    // the last Latin-1 character
        {"\xe2\x82\xac"
         "5.tgl",
         "\x80"
         "5.tgl"},                           // euro sign: byte 128 of the code page
        {"\xe2\x80\x99s", "\x92s"},          // right single quote
        {"\xce\xa9", "?"},                   // Greek capital omega: not in the code page
        {"\xe6\x97\xa5\xe6\x9c\xac", "??"},  // two CJK characters
        {"\xf0\x9f\x98\x80!", "?!"},         // four bytes
        {"a\xff"
         "b",
         "a?b"},              // not UTF-8
        {"\xc0\xaf", "?"},    // overlong form of a slash
        {"end\xc3", "end?"},  // cut short at the end
        {"\xc3(", "?("},      // cut short before ASCII
    };
    for (const auto& [name, text] : cases) EXPECT_EQ(FileNameToText(name), text) << name;
}

// The code page of puzzle and list texts: the bytes 128 to 159 hold typographic characters,
// the five it leaves undefined stand for themselves, and every byte comes back.
TEST(Windows1252, EveryByteComesBackFromItsCharacter) {
    const std::pair<unsigned char, char32_t> known[] = {
        {0x41, U'A'},      {0x80, U'\u20ac'}, {0x81, U'\u0081'}, {0x85, U'\u2026'},
        {0x92, U'\u2019'}, {0x93, U'\u201c'}, {0x96, U'\u2013'}, {0x9F, U'\u0178'},
        {0xA0, U'\u00a0'}, {0xE9, U'\u00e9'}, {0xFF, U'\u00ff'},
    };
    for (const auto& [byte, c] : known) EXPECT_EQ(Windows1252ToUnicode(byte), c) << int(byte);
    for (int byte = 0; byte < 256; ++byte) {
        EXPECT_EQ(UnicodeToWindows1252(Windows1252ToUnicode(static_cast<unsigned char>(byte))),
                  byte);
    }
    EXPECT_EQ(UnicodeToWindows1252(U'\u03a9'), -1);  // Greek omega
    EXPECT_EQ(Windows1252ToUtf8("\x93"
                                "Caf\xe9\x94 \x80"
                                "5"),
              "\xe2\x80\x9c"
              "Caf\xc3\xa9\xe2\x80\x9d \xe2\x82\xac"
              "5");
    EXPECT_EQ(Utf8ToWindows1252("\xe2\x80\x9c"
                                "Caf\xc3\xa9\xe2\x80\x9d \xce\xa9"),
              "\x93"
              "Caf\xe9\x94 ?");
    EXPECT_TRUE(IsValidUtf8("Caf\xc3\xa9"));
    EXPECT_FALSE(IsValidUtf8("Caf\xe9"));
    EXPECT_FALSE(IsValidUtf8("\xed\xa0\x80"));  // a surrogate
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

// Links are followed to the file they end at, however they name it; the links stay links.
TEST(FileIo, ReplaceFileWritesThroughChainsOfLinks) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("real"));
    WriteBytes(dir.File("real/list.tgl"), "old");
    ASSERT_EQ(::symlink(dir.File("real/list.tgl").c_str(), dir.File("absolute").c_str()), 0);
    ASSERT_EQ(::symlink("absolute", dir.File("chain").c_str()), 0);
    ASSERT_TRUE(ReplaceFile(dir.File("chain"), "new"));
    EXPECT_EQ(ReadBytes(dir.File("real/list.tgl")), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("chain")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("absolute")));

    // A link to a file not made yet makes it.
    ASSERT_EQ(::symlink("real/later.tgl", dir.File("dangling").c_str()), 0);
    ASSERT_TRUE(ReplaceFile(dir.File("dangling"), "made"));
    EXPECT_EQ(ReadBytes(dir.File("real/later.tgl")), "made");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("dangling")));

    // Links that lead round in a circle name no file.
    ASSERT_EQ(::symlink("loop-b", dir.File("loop-a").c_str()), 0);
    ASSERT_EQ(::symlink("loop-a", dir.File("loop-b").c_str()), 0);
    EXPECT_FALSE(ReplaceFile(dir.File("loop-a"), "x"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("loop-a")));
    EXPECT_EQ(FilesIn(dir.path()), 6);
    EXPECT_EQ(FilesIn(dir.File("real")), 2);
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
