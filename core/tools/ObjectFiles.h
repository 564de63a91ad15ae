#pragma once
// Object files in the streaming-assets folder: one described value in the
// platform's binary object format, or its one-line JSON form. File names come
// from callers and data and are confined to the folder (a refused name is
// logged and nothing is read or written). Reading and writing failures are
// logged and give nothing or have no effect.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "platform/nrbf/ObjectFile.h"
#include "platform/sys/AppPaths.h"

struct ObjectFiles {
  static constexpr std::string_view kJsonSuffix = "_json.json";

  // The file of that name in the streaming-assets folder; none (logged) when refused.
  static std::optional<std::filesystem::path> StreamingAssetsFile(std::string_view fileName);

  template <class T>
  static void saveFile(const T& value, std::string_view fileName) {
    if (auto path = StreamingAssetsFile(fileName)) plat::nrbf::saveObjectFile(*path, value);
  }
  template <class T>
  static void ObjectSerializable(const T& value, const std::filesystem::path& fullPath) {
    plat::nrbf::saveObjectFile(fullPath, value);
  }
  template <class T>
  static std::optional<T> ObjectUnSerializableByFile(std::string_view fileName) {
    auto path = StreamingAssetsFile(fileName);
    if (!path) return std::nullopt;
    return plat::nrbf::loadObjectFile<T>(*path);
  }
  // The serialised bytes; empty (logged) when the value does not fit its description.
  template <class T>
  static std::string ObjectToBytes(const T& value) {
    plat::nrbf::WriteResult written = plat::nrbf::toBytes(value);
    if (!written.ok()) plat::log::error(fmt::format("ObjectToBytes: {}", written.error));
    return written.bytes;
  }
  // None (logged as a warning) when the bytes are not an object graph of T.
  template <class T>
  static std::optional<T> BytesToObject(std::string_view bytes) {
    plat::nrbf::Decoded<T> decoded = plat::nrbf::fromBytes<T>(bytes);
    if (!decoded.ok()) plat::log::warning(fmt::format("BytesToObject: {}", decoded.error));
    return std::move(decoded.value);
  }
  template <class T>
  static void SaveToJson(const T& value, std::string_view fileName) {
    if (auto path = StreamingAssetsFile(std::string(fileName) + std::string(kJsonSuffix)))
      plat::nrbf::saveJsonFile(*path, value);
  }
  template <class T>
  static void ObjectToJson(const T& value, const std::filesystem::path& fullPath) {
    plat::nrbf::saveJsonFile(fullPath, value);
  }
};
