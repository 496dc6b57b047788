#pragma once
// The hint button's work: open the workbook, visibly, on its sheet "サンプル" in the user's
// spreadsheet program, and leave it open under the user's control. Changes nothing of the
// program. The workbook is checked first (53, 1004, 9), then handed, as the user's own file and
// never a copy, to LibreOffice on the jump mark "サンプル.A1" where one is found (see
// spreadsheet_launcher.h), else to the desktop's default application for it, which may show
// whatever sheet was active; when neither takes it, failure 429 names the file. Each call is a
// request of its own; nothing is kept between calls. Failures are thrown as hk::Failure.

#include <filesystem>

namespace hk {

void openSampleSheet(const std::filesystem::path& workbook);

}  // namespace hk
