/*
 * Tells whether Qt could open its window on this machine, without creating a GUI application to
 * find out. unusableScreen lists the platforms Qt would try, gathers the keys of the installed
 * platform plugins, then tests the candidates in order. A candidate needs its plugin, and for X11
 * and Wayland also a display that accepts a connection. The first usable one ends the search with
 * no message; otherwise the reason for the first candidate is returned.
 */
#include "gui/screen_check.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "cli/qt_arguments.h"

namespace hk {

namespace {

// An unset variable and an empty one both come back as the empty string, so callers cannot tell
// them apart.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// The platforms Qt tries, in its order, each without its ":options".
std::vector<std::string> platformCandidates(int argc, char** argv) {
  std::string names;
  // The command-line argument takes precedence, and the variable is read only when it is absent.
  if (const auto argument = qtArgumentValue(argc, argv, "platform")) names = std::string(*argument);
  else names = environment("QT_QPA_PLATFORM");
  std::vector<std::string> out;
  if (names.empty()) {
    // Qt's own choice on Linux: Wayland first in a Wayland session, then X11.
    if (!environment("WAYLAND_DISPLAY").empty() || environment("XDG_SESSION_TYPE") == "wayland")
      out.emplace_back("wayland");
    out.emplace_back("xcb");
    return out;
  }
  // "wayland;xcb:opt" gives "wayland" and "xcb". Empty parts are dropped, so ";" alone gives an
  // empty list, which unusableScreen reports. On the last part end is the length, so start passes
  // it and the loop stops.
  for (std::size_t start = 0; start <= names.size();) {
    std::size_t end = names.find(';', start);
    if (end == std::string::npos) end = names.size();
    std::string name = names.substr(start, end - start);
    name = name.substr(0, name.find(':'));
    if (!name.empty()) out.push_back(name);
    start = end + 1;
  }
  return out;
}

// The keys of every platform plugin where Qt looks for them (as QT_QPA_PLATFORM names them).
QStringList platformKeys(int argc, char** argv) {
  QStringList folders;
  if (const auto argument = qtArgumentValue(argc, argv, "platformpluginpath"))
    folders << QString::fromLocal8Bit(argument->data(), static_cast<qsizetype>(argument->size()));
  folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
  for (const QString& path : QCoreApplication::libraryPaths()) folders << path + QStringLiteral("/platforms");
  QStringList keys;
  for (const QString& folder : folders) {
    if (folder.isEmpty()) continue;
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files)) {
      // The metadata is read without loading the plugin. A file that is not a plugin has none and
      // adds no keys. Keys are lowercased here because whyNot lowercases the name it looks for.
      const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData().value(QStringLiteral("MetaData")).toObject();
      for (const QJsonValue key : meta.value(QStringLiteral("Keys")).toArray()) keys << key.toString().toLower();
    }
  }
  return keys;
}

// Connects to the display through the same client library as Qt's plugin, and lets go again.
// The library is opened at run time: the program needs neither for anything else.
bool connects(const char* library, const char* connect, const char* failed, const char* disconnect,
              const char* display) {
  void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
  if (!handle) return false;
  bool ok = false;
  // A null name in failed selects the Wayland form, where a null connection is the sign of
  // failure. xcb_connect returns an object even when it fails, so its error function must be
  // asked.
  if (failed) {
    using Connect = void* (*)(const char*, int*);
    using Failed = int (*)(void*);
    using Disconnect = void (*)(void*);
    const auto c = reinterpret_cast<Connect>(dlsym(handle, connect));
    const auto f = reinterpret_cast<Failed>(dlsym(handle, failed));
    const auto d = reinterpret_cast<Disconnect>(dlsym(handle, disconnect));
    if (c && f && d) {
      void* connection = c(display, nullptr);
      ok = connection && f(connection) == 0;
      // xcb needs the disconnect for a failed connection too, or its memory leaks.
      if (connection) d(connection);
    }
  } else {
    using Connect = void* (*)(const char*);
    using Disconnect = void (*)(void*);
    const auto c = reinterpret_cast<Connect>(dlsym(handle, connect));
    const auto d = reinterpret_cast<Disconnect>(dlsym(handle, disconnect));
    if (c && d) {
      if (void* connection = c(display)) {
        ok = true;
        d(connection);
      }
    }
  }
  // The library is closed last, as the function pointers above point into it.
  dlclose(handle);
  return ok;
}

// Why this platform cannot be started, or nothing when it can.
std::optional<std::string> whyNot(const std::string& platform, const QStringList& keys, int argc, char** argv) {
  if (!keys.contains(QString::fromStdString(platform).toLower()))
    return "画面の部品「" + platform + "」がありません";
  if (platform == "xcb") {
    std::string display = environment("DISPLAY");
    // A display argument overrides DISPLAY, even when the variable is set.
    if (const auto argument = qtArgumentValue(argc, argv, "display")) display = std::string(*argument);
    if (display.empty()) return std::string("DISPLAY が設定されていません");
    if (!connects("libxcb.so.1", "xcb_connect", "xcb_connection_has_error", "xcb_disconnect", display.c_str()))
      return "DISPLAY「" + display + "」の画面につながりません";
  } else if (platform.starts_with("wayland")) {
    const std::string display = environment("WAYLAND_DISPLAY");
    // With no name set, null lets the Wayland library try its default socket, so an unset variable
    // is an error only if that fails as well.
    if (!connects("libwayland-client.so.0", "wl_display_connect", nullptr, "wl_display_disconnect",
                  display.empty() ? nullptr : display.c_str()))
      return display.empty() ? std::string("WAYLAND_DISPLAY が設定されていません")
                             : "WAYLAND_DISPLAY「" + display + "」の画面につながりません";
  }
  // Other platforms, such as offscreen, need only their plugin.
  return std::nullopt;
}

}  // namespace

std::optional<std::string> unusableScreen(int argc, char** argv) {
  const std::vector<std::string> candidates = platformCandidates(argc, argv);
  if (candidates.empty()) return std::string("QT_QPA_PLATFORM が空です");
  const QStringList keys = platformKeys(argc, argv);
  std::optional<std::string> first;
  for (const std::string& platform : candidates) {
    const std::optional<std::string> why = whyNot(platform, keys, argc, argv);
    if (!why) return std::nullopt;
    // The earliest reason is kept because it concerns the platform Qt would prefer.
    if (!first) first = why;
  }
  return first;
}

}  // namespace hk
