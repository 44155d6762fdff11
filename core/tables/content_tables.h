#pragma once
// The shipped tables, loaded once per run. The app loads them before the first scene and stops
// with the loader's message when they are broken; each new state object takes its copy from
// here, so a title scene that carries its own state object costs no file reads.
#include <filesystem>
#include <memory>
#include <string>

#include "core/tables/data_tables.h"

namespace vrpg {

class Engine;

// Key of the app setting naming the content folder (the one holding tables/).
inline constexpr const char* kContentDirSetting = "content_dir";

class ContentTables {
  public:
    explicit ContentTables(Engine& engine) : engine_(engine) {}

    // Loads `<contentDir>/tables`; returns the loader's one-line error, or empty on success.
    [[nodiscard]] std::string Load(const std::filesystem::path& contentDir);
    // Shares tables loaded elsewhere (tests load the shipped ones once per run).
    void Use(std::shared_ptr<const DataTables> tables) { tables_ = std::move(tables); }
    bool loaded() const { return tables_ != nullptr; }
    // The loaded tables; loads from the content_dir setting first if nothing is loaded yet.
    // Empty tables (every row read logs a content error) when they cannot be loaded.
    const DataTables& tables();

  private:
    Engine& engine_;
    std::shared_ptr<const DataTables> tables_;
    bool triedSetting_ = false;
};

}  // namespace vrpg
