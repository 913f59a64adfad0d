/*
 * Checks that folders and files on a drive that does not exist are refused with EFileError.
 */
#include <gtest/gtest.h>

#include "common/exceptions.h"
#include "common/files.h"

namespace zelt {
namespace {

TEST(Files, AMissingDriveIsNotTakenForAFolderName) {
  // Goes back from Y to the first letter without a drive.
  std::string drive = "Y";
  while (DirectoryExists(drive + ":\\")) --drive[0];
  EXPECT_THROW(ForceDirectories(drive + ":\\"), EFileError);
  EXPECT_THROW(GravarArquivoTexto(drive + ":\\emissão\\nota.xml", "x"), EFileError);
  EXPECT_FALSE(DirectoryExists(drive));
}

}  // namespace
}  // namespace zelt
