// The exit question's scenario run for real: besides passing, the run must end because the game
// ended on Yes, inside the script's last wait, and not because the script ran out.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/test_world.hpp"

namespace {

namespace fs = std::filesystem;

TEST(ExitQuestion, YesEndsTheGameWithExitCodeZero) {
  const fs::path script = fs::path(FLOCKGATE_SOURCE_DIR) / "tests/scenarios/exit_question.txt";
  const fg::testing::TempDir temp;  // of its own, so parallel runs never share it
  const fs::path dir = temp.path();
  // The line of the script's last command, where the run has to stop.
  int last_line = 0;
  {
    std::ifstream in(script);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      if (!line.empty() && line[0] != '#') last_line = n;
    }
  }
  ASSERT_GT(last_line, 0);
  const fs::path err = dir / "stderr.txt";
  const std::string command = std::string("'") + FLOCKGATE_BINARY +
                              "' --headless --seed 1 --clock 2026-01-01T12:00:00 --data-dir '" +
                              (dir / "data").string() + "' --screenshot-dir '" +
                              (dir / "shots").string() + "' --script '" + script.string() +
                              "' >/dev/null 2>'" + err.string() + "'";
  const int status = std::system(command.c_str());
  std::stringstream errors;
  errors << std::ifstream(err).rdbuf();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << errors.str();
  EXPECT_NE(errors.str().find("exit_question.txt:" + std::to_string(last_line) + ": the run stopped here"),
            std::string::npos)
      << errors.str();
}

}  // namespace
