#pragma once
// The hint button's work: open the workbook, visibly, on its sheet "サンプル" in the user's
// spreadsheet program, and leave it open under the user's control. Changes nothing of the
// program. Failures (53, 1004, 9 from the workbook check; a launcher that cannot be started)
// are thrown as hk::Failure.

#include <filesystem>

namespace hk {

void openSampleSheet(const std::filesystem::path& workbook);

}  // namespace hk
