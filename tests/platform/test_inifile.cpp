/*
 * Exercises TMemIniFile against real files: a test writes exact bytes, opens them, reads or
 * changes values in memory, and calls UpdateFile before comparing what is on disk. The cases cover
 * typed reads with defaults, edits that leave the rest of the text alone, missing and unusable
 * paths, line endings, and the way the file is replaced. Each test works in a directory of its
 * own, so the directory listings can be checked for leftovers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/io/inifile.h"

namespace kesto {
namespace {

namespace fs = std::filesystem;

class IniFile : public ::testing::Test {
protected:
  // The directory is named after the running test and emptied first, so files from an earlier run
  // cannot affect the result. It has to be created here because an ofstream does not make missing
  // directories.
  void SetUp() override {
    dir = fs::path(KESTO_TEST_OUT) /
          ("ini_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  std::string Path(const char* name) const { return (dir / name).string(); }
  // Binary mode keeps \r\n and \r exactly as given. The temporary stream is destroyed at the end
  // of the statement, so the file is closed before anything reads it.
  static void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  // A missing file and an empty one both give an empty string.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  fs::path dir;
};

TEST_F(IniFile, ReadsTypedValuesWithDefaults) {
  // The text mixes \r\n and \n, indents a key and leaves trailing blanks after a value, all of
  // which the reads below must see through.
  Write(Path("a.ini"),
        "; settings\r\n"
        "[default]\r\n"
        "  Caption = Hello World  \r\n"
        "Count=42\n"
        "Hex=$1F\n"
        "Neg=-7\n"
        "Big=99999999999\n"
        "Junk=12abc\n"
        "On=1\n"
        "Off=0\n"
        "Word=true\n"
        "Two=2\n"
        "Empty=\n"
        "# not=a key\n"
        "[Other]\n"
        "count=5\n");
  TMemIniFile ini(Path("a.ini"));
  struct IntCase {
    const char* key;
    int expected;
  };
  // The default of -1 marks values that are not accepted: one too large for an int, digits
  // followed by letters, an empty value and a key inside a comment. $1F is hexadecimal, 16 + 15 =
  // 31.
  for (IntCase c : {IntCase{"Count", 42},
                    {"count", 42},
                    {"Hex", 31},
                    {"Neg", -7},
                    {"Big", -1},
                    {"Junk", -1},
                    {"Empty", -1},
                    {"Missing", -1},
                    {"not", -1}})
    EXPECT_EQ(ini.ReadInteger("default", c.key, -1), c.expected) << c.key;
  struct BoolCase {
    const char* key;
    bool def;
    bool expected;
  };
  // Any non-zero number counts as true, so 2 does. Caption holds no boolean, and its two rows with
  // opposite defaults show that the default is returned.
  for (BoolCase c : {BoolCase{"On", false, true},
                     {"Off", true, false},
                     {"Word", false, true},
                     {"Two", false, true},
                     {"Caption", true, true},
                     {"Caption", false, false},
                     {"Missing", true, true}})
    EXPECT_EQ(ini.ReadBool("DEFAULT", c.key, c.def), c.expected) << c.key;
  EXPECT_EQ(ini.ReadString("default", "caption", "x"), "Hello World");
  // An empty value is still a value for ReadString, although ReadInteger falls back to its default
  // for the same key.
  EXPECT_EQ(ini.ReadString("default", "Empty", "x"), "");
  EXPECT_EQ(ini.ReadString("nosection", "Caption", "x"), "x");
  EXPECT_EQ(ini.ReadInteger("other", "COUNT", 0), 5);
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"default", "Other"}));
  EXPECT_EQ(ini.ReadSection("Other"), (std::vector<std::string>{"count"}));
  // A byte order mark before the first section is not part of its header.
  Write(Path("bom.ini"), "\xEF\xBB\xBF[s]\nk=v\n");
  TMemIniFile bom(Path("bom.ini"));
  EXPECT_EQ(bom.ReadString("s", "k", ""), "v");
  EXPECT_EQ(bom.Text(), "[s]\nk=v\n");
}

TEST_F(IniFile, WritesKeepCommentsAndUnknownKeys) {
  const std::string path = Path("b.ini");
  Write(path,
        "; kept comment\n"
        "[default]\n"
        "Unknown=stays\n"
        "Sound=0\n"
        "\n"
        "[Extra]\n"
        "x=1\n");
  {
    TMemIniFile ini(path);
    ini.WriteBool("default", "sound", true);
    ini.WriteInteger("default", "Width", -12);
    ini.WriteString("New", "Name", "a=b");
    // A line break inside a value would start a new line in the file, so it is written as a space.
    ini.WriteString("Extra", "Line", "two\nlines");
    EXPECT_TRUE(ini.Modified());
    ini.UpdateFile();
  }
  // A new key goes after the last key of its section, ahead of the blank line that separates the
  // next one; a new section is added at the end. Name=a=b reads back whole because only the first
  // equals sign splits the line.
  EXPECT_EQ(Read(path),
            "; kept comment\n"
            "[default]\n"
            "Unknown=stays\n"
            "Sound=1\n" // the file's spelling of the key is kept
            "Width=-12\n"
            "\n"
            "[Extra]\n"
            "x=1\n"
            "Line=two lines\n"
            "\n"
            "[New]\n"
            "Name=a=b\n");
  TMemIniFile back(path);
  EXPECT_TRUE(back.ReadBool("default", "Sound", false));
  EXPECT_EQ(back.ReadInteger("default", "Width", 0), -12);
  EXPECT_EQ(back.ReadString("new", "name", ""), "a=b");
  EXPECT_EQ(back.ReadString("default", "Unknown", ""), "stays");
  for (const auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().filename(), "b.ini"); // no temp file left
}

TEST_F(IniFile, MissingFileIsEmptyAndIsCreatedOnUpdate) {
  const std::string path = Path("new.ini");
  TMemIniFile ini(path);
  EXPECT_TRUE(ini.ReadSections().empty());
  EXPECT_EQ(ini.ReadString("default", "a", "d"), "d");
  ini.WriteString("default", "BitmapFile", "button.png");
  // Deleting a key that does not exist does nothing, as the exact file text below confirms.
  ini.DeleteKey("default", "nothing");
  ini.UpdateFile();
  EXPECT_EQ(Read(path), "[default]\nBitmapFile=button.png\n");
  ini.DeleteKey("default", "BitmapFile");
  ini.EraseSection("default");
  EXPECT_FALSE(ini.SectionExists("default"));
  EXPECT_EQ(ini.Text(), "");
}

TEST_F(IniFile, UnreadableOrUnwritableFilesRaiseClearErrors) {
  // On Linux a directory can be opened for reading and fails only on the first read, so checking
  // the open alone would make it look like an empty file.
  fs::create_directories(dir / "folder.ini");
  try {
    TMemIniFile ini(Path("folder.ini"));
    ADD_FAILURE();
  } catch (const EKestoError& e) {
    EXPECT_NE(std::string(e.what()).find("folder.ini"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("directory"), std::string::npos) << e.what();
  }
  // The constructor accepts this path as a missing file. The error comes from UpdateFile, which
  // does not create the missing folders.
  TMemIniFile ini((dir / "no" / "such" / "dir.ini").string());
  ini.WriteString("s", "k", "v");
  try {
    ini.UpdateFile();
    ADD_FAILURE();
  } catch (const EKestoError& e) {
    EXPECT_NE(std::string(e.what()).find("dir.ini"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("No such file"), std::string::npos) << e.what();
  }
  // Names that would write lines of their own are refused, and nothing is written for them.
  for (const char* key : {"a=b", " ", "k\n[evil]", "k\rx"})
    EXPECT_THROW(ini.WriteString("s", key, "v"), EKestoError) << key;
  for (const char* section : {"s]\nx=1", "s\r[t", "a]"})
    EXPECT_THROW(ini.WriteString(section, "k", "v"), EKestoError) << section;
  // Only the section from the accepted write exists; the refused names left no empty section
  // behind.
  EXPECT_EQ(ini.ReadSections(), std::vector<std::string>{"s"});
}

TEST_F(IniFile, EveryLineEndingReadsTheSameSections) {
  for (const char* eol : {"\n", "\r\n", "\r"}) {
    const std::string path = Path("eol.ini");
    Write(path, std::string("[a]") + eol + "x=1" + eol + eol + "[b]" + eol + "y=two" + eol);
    TMemIniFile ini(path);
    // Prints character codes because line endings are invisible in a message. For a one-character
    // ending, eol[1] is the terminating zero.
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"a", "b"})) << int(eol[0]) << int(eol[1]);
    EXPECT_EQ(ini.ReadInteger("a", "x", 0), 1);
    EXPECT_EQ(ini.ReadString("b", "y", ""), "two");
  }
}

TEST_F(IniFile, UpdateNeverWritesThroughAPlantedLink) {
  // Someone who can write the folder plants links where a predictable temporary would go.
  const std::string path = Path("settings.ini"), victim = Path("victim.txt");
  Write(victim, "precious");
  Write(path, "[default]\nk=old\n");
  // Mode 0640 differs from the 0600 that mkstemp gives a new file and from the common 0644, so a
  // replacement that does not copy the mode is noticed.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // All four links sit beside the settings file and point to victim.txt, so writing through any of
  // them would change its text.
  for (const std::string& name : {path + ".tmp", path + ".tmp" + std::to_string(::getpid()), path + "~", path + ".new"})
    fs::create_symlink(victim, name);
  TMemIniFile ini(path);
  ini.WriteString("default", "k", "new");
  ini.UpdateFile();
  EXPECT_EQ(Read(victim), "precious");
  EXPECT_EQ(Read(path), "[default]\nk=new\n");
  EXPECT_FALSE(fs::is_symlink(path));
  // The file keeps its permissions, and no temporary is left behind.
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  size_t files = 0;
  // is_regular_file follows links and is true for the four planted ones as well, so without the
  // is_symlink test the count would be 6.
  for (const auto& e : fs::directory_iterator(dir)) files += e.is_regular_file() && !e.is_symlink();
  EXPECT_EQ(files, 2u); // settings.ini and victim.txt
}

} // namespace
} // namespace kesto
