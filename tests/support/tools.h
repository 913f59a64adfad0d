// Outside programs, as judges and as servers. They are always the build machine's own: a test that runs under Wine
// starts them too, and any argument that is a Windows path reaches them as the Unix path of the same file.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "support/temp_folder.h"

// Opens every test that needs the authority's schemas.
#define SKIP_WITHOUT_SCHEMAS() \
  if (::zelt::test::SchemasFolder().empty()) GTEST_SKIP() << "NFE_SCHEMAS is not set"

namespace zelt::test {

using Command = std::vector<std::string>;  // the program, searched in PATH, then its arguments

struct ToolResult {
  int exit_code = 0;  // 127 when the program is not installed
  Bytes out;
  Bytes err;
};

// A program that runs in the background until it ends or this object does.
class Process {
 public:
  explicit Process(const Command& command, BytesView input = {});
  ~Process();

  bool Running() const;
  Bytes Output() const;  // standard output, then standard error, so far
  // Throws, quoting the output, when the program ends or a minute passes without writing the text.
  void WaitForOutput(std::string_view text) const;
  ToolResult Wait() const;
  void Stop() const;

 private:
  TempFolder folder_;
};

ToolResult RunTool(const Command& command, BytesView input = {});
// The standard output of a program that must succeed; otherwise throws with its error text.
Bytes ToolOutput(const Command& command, BytesView input = {});

// Polls in real time, whatever clock is installed. False when a minute passes first.
bool WaitUntil(const std::function<bool()>& condition);

// The path by which an outside program knows one of our files, for use inside scripts and configuration files.
std::string ToolPath(const std::string& path);

std::string SourcePath(std::string_view relative);  // SourcePath("resources/enderecos.ini")
std::string SchemasFolder();                        // with its separator; empty when NFE_SCHEMAS is not set

// xmllint's verdict: EXPECT_TRUE(MatchesSchema(xml, "nfe_v4.00.xsd")).
testing::AssertionResult MatchesSchema(std::string_view xml, std::string_view schema_file);

}  // namespace zelt::test
