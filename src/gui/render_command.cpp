// hakohige render: the work of ①, ② and ③ without a window, the table (Picture2), the plot
// (Picture3) and the drawn explanations of ④ written to files in the format their extension names, through the window's painter.
// Everything is computed before the first file is written, so a failing load or draw leaves the
// outputs untouched.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/failure_catcher.h"
#include "cli/option_parser.h"
#include "cli/output_files.h"
#include "cli/render_surfaces.h"
#include "gui/paint/fonts.h"
#include "gui/paint/handout_print.h"
#include "gui/paint/headless_application.h"
#include "gui/paint/surface_export.h"
#include "cli/usage.h"
#include "cli/workbook_location.h"
#include "data/dataset.h"
#include "data/failure.h"
#include "data/utf8.h"
#include "data/value.h"
#include "lesson/handout.h"
#include "lesson/lesson.h"
#include "stats/histogram.h"
#include "views/plot_options.h"

namespace hk {

namespace {

const char kRenderUsage[] =
    "使い方: hakohige render [--file PATH] [--sheet NAME] [--columns A,B,...] [--layout book|table]\n"
    "                        [--table OUT] [--plot OUT] [--scale N] [--horizontal] [--values] [--outliers]\n"
    "                        [--round-axis]\n"
    "                        [--histogram OUT --series COLUMN|NAME [--class-width W]]\n"
    "                        [--frequency OUT --series COLUMN|NAME [--class-width W]]\n"
    "                        [--explain OUT] [--series COLUMN|NAME] [--explain-axis OUT]\n"
    "                        [--handout OUT.pdf [--explain-pages] [--blank [--sorted-data]] [--heading TEXT] [--file-name]]\n"
    "  --file PATH    読み込むブックか表 (.xlsx .ods .fods .csv .txt、省略時はプログラムの横の データＣ.xlsx)\n"
    "  --sheet NAME   ワークシート (省略時は最初のワークシート)\n"
    "  --columns A,B  表 (CSV など) から使う列の見出し、6 つまで (省略時は初めの 6 つ)\n"
    "  --layout book|table  シートの読み方: book は付属のブックの形、table は 1 行目が見出しの表 (省略時は中身から決めます)\n"
    "  --table OUT    四分位数等の表を書き出すファイル\n"
    "  --plot OUT     箱ひげ図を書き出すファイル\n"
    "  --scale N      PNG の倍率 (0.5 以上 8 以下、省略時は 2; 4000 万ピクセルまで)\n"
    "  --horizontal   箱ひげ図を横向きにかく\n"
    "  --values       図に５つの値を書く\n"
    "  --outliers     数学I: 平均値 (+) と外れ値 (○) をかき、表に平均値・四分位範囲・四分位偏差を加える\n"
    "  --round-axis   きりのよい目盛り (間隔は 1、2、5 の 10 倍・10 分の 1 …、目盛りはその倍数)\n"
    "  --histogram OUT  系列のヒストグラムと箱ひげ図を書き出すファイル\n"
    "  --frequency OUT  系列の度数分布表を書き出すファイル\n"
    "  --explain OUT  系列の四分位数等の求め方を書き出すファイル\n"
    "  --series S     ヒストグラム・度数分布表と求め方の系列: 列 (B〜G) または系列名 (求め方では省略時は最初の系列)\n"
    "  --class-width W  階級の幅 (省略時は 0.1、0.2、0.5、1、2、5、10、… のうち階級が 5 から 10 ほどになる幅)\n"
    "  --explain-axis OUT  目盛りの決め方を書き出すファイル\n"
    "  --handout OUT.pdf  配るプリント (A4 横、表と箱ひげ図) を書き出す PDF\n"
    "  --explain-pages  プリントに、系列ごとと目盛りの求め方のページを加える\n"
    "  --blank        プリントの答えを隠す (表の値と箱をかかず、データをシートの順に載せる)\n"
    "  --sorted-data  答えを隠したプリントのデータを小さい順に並べる\n"
    "  --heading TEXT プリントの見出し (省略時はシートの題名)\n"
    "  --file-name    プリントにファイルの名前を入れる\n"
    "  OUT の形式は拡張子で選びます: .png .svg .pdf .json\n"
    "  --table、--plot、--histogram、--frequency、--explain、--explain-axis、--handout の少なくとも一つを指定してください。\n";

constexpr double kDefaultScale = 2.0;
// A picture smaller than half size is unreadable; one larger than 8 times is never needed, and
// surfaceImage bounds its pixels besides.
constexpr double kSmallestScale = 0.5;
constexpr double kLargestScale = 8.0;

// The format is settled together with the path while the options are read, so an unknown extension
// is refused before a workbook is loaded.
struct Output {
  QString path;
  ExportFormat format;
};

// What parse hands to render. An empty optional among the outputs means that file was not asked
// for, and render then skips the surface behind it.
struct Options {
  std::filesystem::path file;
  std::u16string sheet;  // empty: the first worksheet
  std::vector<std::u16string> columns;
  SheetLayout layout = SheetLayout::Auto;
  std::optional<Output> table;
  std::optional<Output> plot;
  std::optional<Output> explain;
  std::optional<Output> explainAxis;
  double scale = kDefaultScale;
  PlotOptions view;
  std::optional<Output> histogram;
  std::optional<Output> frequency;
  // Shared by the histogram, the frequency table and the explanation. The first two cannot do
  // without it, while the explanation also accepts it empty.
  std::optional<std::u16string> series;
  std::optional<double> classWidth;
  std::optional<Output> handout;
  HandoutOptions handoutOptions;
};

// The whole text must be a number: "2x" leaves end on the x and is refused, as is an empty text,
// where end never moves. The lower bound is written as !(value >= kSmallestScale) because a
// comparison with NaN is false, so "nan" is refused too. Both limits themselves, 0.5 and 8, are
// accepted.
std::optional<double> readScale(const char* text) {
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  if (end == text || *end != '\0' || !(value >= kSmallestScale) || value > kLargestScale) return std::nullopt;
  return value;
}

// Throws UsageError for an extension that exportFormatFor does not know, naming the option and the
// text as typed.
Output readOutput(const char* option, const char* text) {
  const QString path = QFile::decodeName(text);
  const std::optional<ExportFormat> format = exportFormatFor(path);
  if (!format)
    throw UsageError{std::string(option) + " " + text +
                     ": 拡張子は .png .svg .pdf .json のどれかにしてください。"};
  return {path, *format};
}

// Compares where two paths lead, not how they are spelled. For existing files the canonical path
// resolves symbolic links, so a link and its target count as one place. A file still to be created
// has no canonical path, so its absolute path is tidied instead: "out/../a.png" and "a.png" then
// match.
bool samePlace(const QString& a, const QString& b) {
  auto place = [](const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();  // empty while the file does not exist
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
  };
  return place(a) == place(b);
}

// Works in two stages: the handlers in the table write straight into o as the options are read,
// then the rules that tie options together are checked. Those rules have to wait for the end
// because options may come in either order, as with --series before --histogram. A broken rule
// throws UsageError, which runRenderCommand turns into the usage message.
Options parse(int argc, char** argv) {
  Options o;
  bool fileSeen = false;
  // Builds the entry for one output option. The handler keeps a reference to the optional inside
  // o, so the table must not be used after o is gone. The copy into std::string is needed because
  // a string_view need not end in a null character, which readOutput relies on.
  auto output = [](std::optional<Output>& out, const char* option) {
    return OptionSpec{option, OptionValue::Required, OptionRepeat::Once,
                      [&out, option](std::string_view v) { out = readOutput(option, std::string(v).c_str()); }};
  };
  std::vector<OptionSpec> table = {
      {"--file", OptionValue::Required, OptionRepeat::Once,
       [&](std::string_view v) {
         fileSeen = true;
         o.file = std::filesystem::path(std::string(v));
       }},
      {"--sheet", OptionValue::MayBeEmpty, OptionRepeat::Once, [&](std::string_view v) { o.sheet = fromUtf8(v); }},
      {"--columns", OptionValue::Required, OptionRepeat::Once, [&](std::string_view v) { o.columns = readColumns(v); }},
      {"--layout", OptionValue::Required, OptionRepeat::Once, [&](std::string_view v) { o.layout = readLayout(v); }},
      output(o.table, "--table"),
      output(o.plot, "--plot"),
      output(o.histogram, "--histogram"),
      output(o.frequency, "--frequency"),
      output(o.explain, "--explain"),
      output(o.explainAxis, "--explain-axis"),
      {"--handout", OptionValue::Required, OptionRepeat::Once,
       [&](std::string_view v) {
         const std::string text(v);
         o.handout = readOutput("--handout", text.c_str());
         // handoutPdf yields nothing but PDF, so the other formats that readOutput accepts are
         // turned away here.
         if (o.handout->format != ExportFormat::Pdf)
           throw UsageError{"--handout " + text + ": プリントは .pdf に書き出します。"};
       }},
      {"--series", OptionValue::Required, OptionRepeat::Once, [&](std::string_view v) { o.series = fromUtf8(v); }},
      {"--class-width", OptionValue::Required, OptionRepeat::Once,
       [&](std::string_view v) { o.classWidth = readClassWidth(v); }},
      {"--scale", OptionValue::Required, OptionRepeat::Once,
       [&](std::string_view v) {
         const std::string text(v);
         const std::optional<double> scale = readScale(text.c_str());
         if (!scale) throw UsageError{"--scale " + text + ": 倍率は 0.5 以上 8 以下の数にしてください。"};
         o.scale = *scale;
       }},
  };
  // These options are appended before parsing starts, so they go through the same parseOptions
  // call as the ones above.
  for (const std::vector<OptionSpec>& more : {viewOptions(o.view), handoutOptionSpecs(o.handoutOptions)})
    table.insert(table.end(), more.begin(), more.end());
  // Reading starts at index 2, after the program's name and the word render.
  parseOptions(argc, argv, 2, table);
  if (!o.table && !o.plot && !o.histogram && !o.frequency && !o.explain && !o.explainAxis && !o.handout)
    throw UsageError{"--table、--plot、--histogram、--frequency、--explain、--explain-axis、--handout のどれも指定されていません。"};
  // Comparing with a default HandoutOptions detects a changed setting without listing the fields
  // here, so a new field is covered as long as its equality operator takes it in.
  if (!o.handout && !(o.handoutOptions == HandoutOptions{}))
    throw UsageError{"--explain-pages、--blank、--sorted-data、--heading と --file-name は --handout と一緒に使います。"};
  if (const std::optional<std::string> wrong = handoutOptionsFault(o.handoutOptions)) throw UsageError{*wrong};
  // render dereferences o.series for the histogram and the frequency table without testing it, so
  // these two checks must stay ahead of it.
  if (o.histogram && !o.series) throw UsageError{"--histogram には --series が要ります。"};
  if (o.frequency && !o.series) throw UsageError{"--frequency には --series が要ります。"};
  // The two options have different partners: --explain with --series passes, but --explain with
  // --class-width alone is refused, since the explanation has no classes.
  if ((!o.histogram && !o.frequency && !o.explain && o.series) || (!o.histogram && !o.frequency && o.classWidth))
    throw UsageError{"--series は --histogram か --frequency か --explain と、--class-width は --histogram か --frequency と一緒に使います。"};
  // Pointers are paired with option names so that the message below can say which two options
  // clash. A new output option has to be added here to be compared.
  const std::pair<const char*, const std::optional<Output>*> outputs[] = {
      {"--table", &o.table}, {"--plot", &o.plot}, {"--histogram", &o.histogram}, {"--frequency", &o.frequency}, {"--explain", &o.explain},
      {"--explain-axis", &o.explainAxis}, {"--handout", &o.handout}};
  // Starting j at i + 1 compares each pair once and never an output with itself. Outputs that were
  // not asked for are passed over before their paths are touched.
  for (std::size_t i = 0; i < std::size(outputs); ++i)
    for (std::size_t j = i + 1; j < std::size(outputs); ++j)
      if (*outputs[i].second && *outputs[j].second &&
          samePlace((*outputs[i].second)->path, (*outputs[j].second)->path))
        throw UsageError{std::string(outputs[i].first) + " と " + outputs[j].first + " に同じファイルが指定されています。"};
  // The default workbook is looked up only when --file was absent, and after the checks, so a
  // wrong combination of options is reported first.
  if (!fileSeen) o.file = defaultWorkbookPath();
  return o;
}

// The outputs asked for, in the order they are written.
std::vector<std::filesystem::path> outputPaths(const Options& o) {
  std::vector<std::filesystem::path> paths;
  for (const std::optional<Output>* out : {&o.table, &o.plot, &o.histogram, &o.explain, &o.explainAxis, &o.handout})
    if (*out) paths.push_back(localPath((*out)->path));
  return paths;
}

// Runs in a fixed order: set up the lesson, load, draw, derive the extra surfaces, turn everything
// into bytes, write. Failures leave as exceptions for catchFailure in runRenderCommand, so the
// only value returned is 0.
int render(const Options& o) {
  // An output that is the input, or no regular file, is refused before anything is read.
  checkOutputs(outputPaths(o), {o.file});
  noteUnusedSheet(o.file, o.sheet);
  Lesson lesson(o.file);
  // The plot options, sheet, columns and layout are all handed over before loadForSurfaces, so
  // that the load and the drawing after it work from the user's choices.
  lesson.setPlotOptions(o.view);
  lesson.choose(o.sheet);
  lesson.setColumns(o.columns);
  lesson.setLayout(o.layout);
  // What the load has to say goes to standard error, which keeps it out of standard output.
  std::fputs(loadForSurfaces(lesson).c_str(), stderr);
  // The plot's axis is asked for when the plot, either explanation or the handout is wanted. With
  // --table alone, or with only a histogram or frequency table, AxisNeed::Table is enough.
  drawForSurfaces(lesson, o.plot || o.explain || o.explainAxis || o.handout ? AxisNeed::Plot : AxisNeed::Table);
  // Each stays empty unless its output was asked for. The same o.histogram, o.frequency, o.explain
  // and o.explainAxis tests guard the dereferences further down, so the two groups of conditions
  // must be kept in step.
  std::optional<Surface> histogram, frequency, explanation, axisExplanation;
  if (o.histogram) histogram = histogramOf(lesson, *o.series, o.classWidth);
  if (o.frequency) frequency = frequencyOf(lesson, *o.series, o.classWidth);
  if (o.explain) explanation = seriesExplanationOf(lesson, o.series);
  if (o.explainAxis) axisExplanation = axisExplanationOf(lesson);

  std::optional<Handout> handout;
  if (o.handout) {
    handout = makeHandout(lesson, o.handoutOptions, todaysHandoutDate());
  }

  // Every output in full before the first is written; then all of them or none.
  std::vector<OutputFile> files;
  // The bytes are an argument, so they are complete before the entry is added. If producing them
  // throws, writeOutputs is never reached.
  auto add = [&files](const Output& out, const QByteArray& bytes) {
    files.push_back({localPath(out.path), byteString(bytes)});
  };
  if (o.table) add(*o.table, surfaceBytes(lesson.picture2(), o.table->format, o.scale));
  if (o.plot) add(*o.plot, surfaceBytes(lesson.picture3(), o.plot->format, o.scale));
  if (o.histogram) add(*o.histogram, surfaceBytes(*histogram, o.histogram->format, o.scale));
  if (o.frequency) add(*o.frequency, surfaceBytes(*frequency, o.frequency->format, o.scale));
  if (o.explain) add(*o.explain, surfaceBytes(*explanation, o.explain->format, o.scale));
  if (o.explainAxis) add(*o.explainAxis, surfaceBytes(*axisExplanation, o.explainAxis->format, o.scale));
  // The handout takes no scale: --scale reaches only the surfaces above.
  if (o.handout) add(*o.handout, handoutPdf(*handout));
  writeOutputs(files, {o.file});
  return 0;
}

}  // namespace

// Help is answered first, so it appears even when the other arguments are wrong. Parsing comes
// before the Qt application is made, so a usage error is reported without starting one.
int runRenderCommand(int argc, char** argv) {
  if (asksForHelp(argc, argv, 2)) return printHelp(kRenderUsage);
  // Declared outside the try block because the work further down still needs it once parsing has
  // succeeded.
  Options options;
  try {
    options = parse(argc, argv);
  } catch (const UsageError& e) {
    // The command's name leads the reason, as scripts that run render have always read it.
    return reportUsageError("render", kRenderUsage, "hakohige render: " + e.reason);
  }

  int code = 1;
  if (const auto failure = catchFailure([&] {
        // The application has to exist while render paints and sets text. As a local of the lambda
        // it is also torn down when render throws, before the failure is reported.
        const HeadlessApplication app(argv[0]);
        code = render(options);
      }))
    return reportOnStandardError(*failure);
  return code;
}

}  // namespace hk
