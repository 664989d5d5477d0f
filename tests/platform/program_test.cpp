// The program run for real: its exit codes, its messages, and what a script leaves on disk.
#include <gtest/gtest.h>
#include <unistd.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

std::string read_all(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Program : ::testing::Test {
  fg::testing::TempDir temp{"program"};
  const fs::path dir = temp.path();
  std::string errors;  // what the last run wrote to standard error

  void SetUp() override { fs::create_directories(dir / "data"); }

  void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  // Runs the program with `args` and gives its exit code.
  int run(const std::string& args) {
    const fs::path err = dir / "stderr.txt";
    const std::string command =
        std::string("'") + FLOCKGATE_BINARY + "' " + args + " >/dev/null 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    errors = read_all(err);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Runs a script headless with a fresh data folder and the usual test settings.
  int run_script(const std::string& text, const std::string& extra = "") {
    write(dir / "script.txt", text);
    return run("--headless --seed 1 --clock 2026-01-01T12:00:00 --data-dir '" +
               (dir / "data").string() + "' --script '" + (dir / "script.txt").string() + "' " +
               extra);
  }
};

TEST_F(Program, ExitCodesFollowTheCommandLineAndTheScript) {
  struct Case {
    const char* script;
    const char* extra;
    int exit;
    const char* says;
  };
  const Case cases[] = {
      {"wait 2\nexpect-room mainpage\nexpect-text DAY#1\n", "", 0, ""},
      {"wait 1\nexpect-room battleroom\n", "", 1, "script.txt:2: failed: expect-room battleroom"},
      // Kinds left for later and families are kinds the game knows.
      {"wait 1\nexpect-count demonatkobj 0\nexpect-count sheepbases 0 9\n", "", 0, ""},
      {"wait 1\nfly away\nwait x\n", "", 2, "script.txt:2: unknown command fly"},
      {"wait 1\nshot first\n", "", 2, "give --screenshot-dir"},
      {"wait 1\ntexts\n", "", 2, "give --text-log"},
      {"wait 10\nexpect-room mainpage\n", "--frames 3", 1, "script.txt:2: failed: not reached"},
      {"wait 1\n", "--bogus", 2, "unknown option --bogus"},
      {"wait 1\n", "--clock 2026-13-45", 2, "--clock: not an ISO 8601 date-time"},
      {"wait 1\n", "--speed slow", 2, "--speed needs realtime or fast"},
      {"wait 1\n", "--frames -4", 2, "--frames needs a whole number"},
      {"wait 1\n", "--seed", 2, "--seed needs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.script) + " " + c.extra);
    EXPECT_EQ(run_script(c.script, c.extra), c.exit) << errors;
    EXPECT_NE(errors.find(c.says), std::string::npos) << errors;
  }
}

TEST_F(Program, AScriptNamingAKindTheGameDoesNotHaveIsRefusedBeforeItRuns) {
  EXPECT_EQ(run_script("wait 1\nexpect-count lifebox 0 1\nexpect-count lifeboxx 0\ntap-kind mainbigselectbtn\n"
                       "tap-kind mainbigselectbtm\n"),
            2);
  EXPECT_NE(errors.find("script.txt:3: no kind is named lifeboxx"), std::string::npos) << errors;
  EXPECT_NE(errors.find("script.txt:5: no kind is named mainbigselectbtm"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("script.txt:2:"), std::string::npos) << errors;
  // Nothing ran: a first start would have written the first-run gift.
  EXPECT_FALSE(fs::exists(dir / "data" / "datacs.ini"));
}

TEST_F(Program, MissingScriptOrUnusableDataFolderIsABadCommandLine) {
  EXPECT_EQ(run("--headless --script '" + (dir / "none.txt").string() + "'"), 2);
  EXPECT_NE(errors.find("cannot read the script"), std::string::npos) << errors;
  write(dir / "plain-file", "not a folder");
  EXPECT_EQ(run("--headless --frames 1 --data-dir '" + (dir / "plain-file").string() + "'"), 2);
  EXPECT_NE(errors.find("cannot use the data folder"), std::string::npos) << errors;
}

TEST_F(Program, HeadlessWithoutAScriptRunsAndEnds) {
  EXPECT_EQ(run("--headless --frames 5 --data-dir '" + (dir / "data").string() + "'"), 0) << errors;
  EXPECT_EQ(run("--version"), 0);
  EXPECT_EQ(run("--help"), 0);
}

TEST_F(Program, ExpectKeyReadsTheSaveFilesOnDisk) {
  write(dir / "data" / "datacs.ini", "[Section]\ngold=150\nfirstrunevent2=1\n");  // the gift paid long ago
  write(dir / "data" / "datafb.ini", "[section]\nlike=2\n");
  EXPECT_EQ(run_script("expect-key gold 150\nexpect-key datafb.ini:like 2\n"), 0) << errors;
  EXPECT_EQ(run_script("expect-key gold 100\n"), 1) << errors;
  EXPECT_NE(errors.find("the store holds 150"), std::string::npos) << errors;
}

TEST_F(Program, ShotWritesAPngAndTextsWriteTheLog) {
  EXPECT_EQ(run_script("wait 1\nshot first\ntexts\n",
                       "--screenshot-dir '" + (dir / "shots").string() + "' --text-log '" +
                           (dir / "texts.log").string() + "'"),
            0)
      << errors;
  EXPECT_EQ(read_all(dir / "shots" / "first.png").substr(0, 4), "\x89PNG");
  EXPECT_NE(read_all(dir / "texts.log").find("\"DAY#1\""), std::string::npos);
}

// Only regular files are read as scripts; a huge one is refused before it fills memory, and a
// long token is cut in the message.
TEST_F(Program, ScriptsThatAreNoScriptAreRefusedWithAMessage) {
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
  {
    std::ofstream huge(dir / "huge.txt", std::ios::binary);
    const std::string line(1 << 20, ' ');
    for (int i = 0; i < 17; ++i) huge << line;
  }
  struct Case {
    fs::path script;
    const char* says;
  };
  const Case cases[] = {
      {dir, "cannot read the script (a folder, not a file)"},
      {dir / "fifo", "cannot read the script (a FIFO, not a file)"},
      {"/dev/zero", "cannot read the script (a device, not a file)"},
      {dir / "huge.txt", "cannot read the script (larger than 16 MB)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script.string());
    EXPECT_EQ(run("--headless --data-dir '" + (dir / "data").string() + "' --script '" +
                  c.script.string() + "'"),
              2);
    EXPECT_NE(errors.find(c.says), std::string::npos) << errors;
  }
  EXPECT_EQ(run_script("wait 1\n" + std::string(5000, 'x') + "\n"), 2);
  EXPECT_NE(errors.find("unknown command " + std::string(40, 'x') + "...\n"), std::string::npos)
      << errors;
  EXPECT_LT(errors.size(), 300u) << errors;
}

// A save the game cannot read is not a new game: the run goes on without saving over it, says
// so, and its exit tells that progress was not saved.
TEST_F(Program, AFifoInPlaceOfTheSaveNeitherHangsNorIsSavedOver) {
  ASSERT_EQ(::mkfifo((dir / "data" / "datacs.ini").c_str(), 0644), 0);
  EXPECT_EQ(run("--headless --frames 30 --data-dir '" + (dir / "data").string() + "'"), 1);
  EXPECT_NE(errors.find("cannot read " + (dir / "data" / "datacs.ini").string() +
                        " (a FIFO, not a file)"),
            std::string::npos)
      << errors;
  EXPECT_NE(errors.find("was not saved this run"), std::string::npos) << errors;
  EXPECT_TRUE(fs::is_fifo(dir / "data" / "datacs.ini"));
}

// Two copies of the game on one save folder would overwrite each other's progress: the second
// says the folder is in use and stops.
TEST_F(Program, ASecondCopyOnTheSameFolderRefuses) {
  const std::string data = (dir / "data").string();
  const pid_t first = ::fork();
  ASSERT_NE(first, -1);
  if (first == 0) {
    ::execl(FLOCKGATE_BINARY, FLOCKGATE_BINARY, "--headless", "--speed", "realtime", "--frames",
            "600", "--data-dir", data.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // The first copy holds the folder once it has made its first save.
  for (int i = 0; i < 200 && !fs::exists(dir / "data" / "datacs.ini"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(run("--headless --frames 5 --data-dir '" + data + "'"), 2);
  EXPECT_NE(errors.find("is in use by another copy of the game"), std::string::npos) << errors;
  ::kill(first, SIGTERM);
  int status = 0;
  ::waitpid(first, &status, 0);
  EXPECT_EQ(run("--headless --frames 5 --data-dir '" + data + "'"), 0) << errors;  // free again
}

}  // namespace
