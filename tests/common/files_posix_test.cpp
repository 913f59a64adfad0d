/*
 * Kills a process halfway through storing a file and checks that the old content survives and no
 * partial file shows up.
 */
#include <gtest/gtest.h>

#include "common/files.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace zelt::test {
namespace {

TEST(FilesDeathTest, AProcessKilledWhileItStoresLeavesNoHalfFile) {
  const TempFolder folder;
  const std::string old_file = folder.Write("antiga-nfe.xml", "<NFe>ação</NFe>"), new_file = folder / "nova-nfe.xml";
  const Bytes content(10'000, 'x');
  const auto store_half = [&](const std::string& file) {
    // EXPECT_EXIT runs this in a child process, so the limit and the kill do not reach the parent,
    // which can still store the full content below.
    const FileSizeLimit limit(content.size() / 2, /*fatal=*/true);
    GravarArquivoTexto(file, content);
  };
  EXPECT_EXIT(store_half(old_file), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EXIT(store_half(new_file), testing::KilledBySignal(SIGKILL), "");

  EXPECT_EQ(ReadFileBytes(old_file), "<NFe>ação</NFe>");
  EXPECT_EQ(ListarArquivos(folder / "*.xml"), Strings{old_file});
  GravarArquivoTexto(old_file, content);
  EXPECT_EQ(ReadFileBytes(old_file), content);
}

}  // namespace
}  // namespace zelt::test
