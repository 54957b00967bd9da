#pragma once

#include <QByteArray>
#include <QFont>
#include <QRect>
#include <QVariant>
#include <QSettings>
#include <QString>

#include <memory>
#include <string>

#include "core/CoreNamespaces.h"
#include "core/manager/TwCoreComponent.h"
#include "object_framework/components/UpdateObjectData.h"
#include "object_model/classes/settings/TwEmToolConfig.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

// The tool's per-user settings component: where every per-user file lives, the settings file (an INI
// file through QSettings, organisation "Config_1_10_00", application "VyrTonweave", under the user
// data folder), and the adoption of an older settings folder's files when the current one is missing.
// On Linux the user data folder is the first generic data location ($XDG_DATA_HOME or
// ~/.local/share) + "/VYRKIT/Zqv2/VyrTonweave".
//
// Every accessor opens its own store and closes it: nothing is cached. A missing key gives the key's
// default; errors of the file are not reported (QSettings goes on in memory). Main thread.
class TwApplicationSetting : public TwCoreComponent {
public:
    std::string GetObjectName() const override { return "TwApplicationSetting"; }
    void SetObjectName(std::string) override {}
    const TypeKey& GetTypeKey() const override;

    // --- folders and the store (callable before Initialize) ---
    static QString GetUserDataFolder();
    static std::string GetSettingsFolder();
    static std::string GetSettingsFolderName();
    // Points QSettings' INI user scope at the user data folder; the application calls it once before
    // any setting is read.
    static void UseUserDataFolderForSettings();
    // A store on <settings folder>/VyrTonweave.ini. Caller owns it.
    static std::unique_ptr<QSettings> CreateSettings();
    static bool ExistsIniFile();
    // Whether "enable_advance_vyr" (file or folder) exists in the user data folder.
    static bool IsAdvanceEnabled();

    // --- keys ---
    // The stored "locale", or defaultLocale when it is missing or "auto".
    static QString GetLocale(const QString& defaultLocale);
    static int GetTheme();
    static void SetTheme(int theme);
    static QFont GetFont();
    static void SetFont(const QFont& font);
    static bool GetEnableParallelsEncode();
    static void SetEnableParallelsEncode(bool enable);
    static bool GetLoadPluginWhenStartup();

    // --- window layouts (folders under the user data folder; format 3 is current) ---
    static constexpr int kCurrentLayoutFormat = 3;
    // The layout file of name ("" is the layout in use at the last close) in the format's folder.
    static std::unique_ptr<QSettings> CreateToolLayoutSettings(const QString& name, int format);
    static std::unique_ptr<QSettings> CreateToolLayoutExtraSettings(const QString& name, int format);
    // The folder of the format's layout files ('/' separators).
    static QString GetToolLayoutFolder(int format);
    // Writes "layoutFormatVersion", "geometry", "windowState" and "windowMaximized", then syncs.
    static void SaveToolLayout(const QRect& geometry, bool maximized, const QByteArray& windowState,
                               const QString& name, int format);
    static QVariant LoadToolLayoutGeometry(const QString& name, int format);
    static QByteArray LoadToolLayoutWindowState(const QString& name, int format);
    static bool LoadToolLayoutWindowMaximized(const QString& name, int format);
    // <user data folder>/toolSubLayout/Ver_3_55_00.
    static QString GetToolSubLayoutFolder();
    // Fills a missing sub-layout folder from the newest older version's folder (never a newer one).
    static void CopyPreviousToolSubLayouts();

    // --- per-user setting files (Pelago XML in the settings folder) ---
    static std::string GetToolConfigFilePath();
    static std::string GetPreviewSettingFilePath();
    static std::string GetListPaneSettingsFilePath();
    static std::string GetMidiSetFilePath();
    // Writes object as the top object of a Pelago XML document at path (its folder created). The
    // document is written under a temporary name and renamed over the old file, so a failed save
    // leaves the previous file whole. False without a core manager or object (the latter logged).
    static bool SaveFile(const std::string& path, Pelago2Object* object, TwCoreManager* coreManager);
    // The tool configuration of the settings folder, read with the framework's XML reader, or the
    // default one (written at once) when the file is missing or unreadable. An unreadable file is first
    // kept aside as "<file>.unreadable-<n>" and reported, so the user's file is never silently lost.
    // Deletes the configuration the core manager held.
    static TwEmToolConfig* GetToolConfig(TwCoreManager* coreManager);
    static bool SaveToolConfig(TwCoreManager* coreManager);
    // --- preview settings and list-pane settings ---
    // The folder "PreviewSetting" with one preview setting per platform (PC, PS4, Xbox One, Android,
    // iPhone, Public, WebGL, Switch), each paired with its target-configuration class.
    static Pelago2Object* CreateTargetPreviewSetting();
    // The settings folder's preview settings, re-paired with their target configurations and, when
    // the settings were adopted this run from a folder of 1.03.00 or later, converted (PC and public
    // settings connect to the interior library exactly for a 127.x address) and written back; the
    // default when missing. An unreadable file is kept aside and reported first. Deletes the held one.
    Pelago2Object* GetPreviewSetting(TwCoreManager* coreManager) const;
    // "ListPaneSettings" with one display-item setting per list-pane type.
    static Pelago2Object* CreateListPaneSettings();
    // The settings folder's list-pane settings, or the default (an unreadable file kept aside first).
    static Pelago2Object* GetListPaneSettings(TwCoreManager* coreManager);

    // --- MIDI assignments ---
    // A "MidiSettings" object without children.
    static Pelago2Object* CreateMidiSettings();
    // The first TwEmMidiSettings of the document at path, detached; null when none or unreadable.
    static Pelago2Object* LoadSettingFile(const std::string& path);
    static Pelago2Object* LoadMidiSetFile(std::string path) { return LoadSettingFile(path); }
    // The settings folder's MIDI set with its assignments repaired (7-bit maxima outside pitch bends,
    // continuous controls as begin-end ranges), or the default. Deletes the held MIDI settings.
    static Pelago2Object* GetMidiSettings(TwCoreManager* coreManager);
    // Replaces the held MIDI settings when both are given.
    static void SetMidiSettings(TwCoreManager* coreManager, Pelago2Object* midiSettings);
    // Writes the held MIDI settings (to GetMidiSetFilePath for an empty path); false when they are
    // missing or have no child.
    static bool SaveMidiSetFile(TwCoreManager* coreManager, const std::string& path);

    // Exit: writes the held objects (preview settings, tool configuration, list-pane settings, then the
    // MIDI settings when they have a child), and later deletes them all.
    static void SaveApplicationSettings(TwCoreManager* coreManager);
    static void ReleaseApplicationSettings(TwCoreManager* coreManager);

    // Writes change's value into its field of a per-user setting object (no undo) and, when written,
    // sends a tool-settings message of kind 0 with the object and the field key from sender. The
    // reflection layer throws for a value of another type or a field without setter.
    static bool UpdateToolSetting(TwCoreManager* coreManager, const UpdateObjectData& change, ComponentBase* sender);

    // Moves an unreadable setting file aside ("<path>.unreadable-<n>", the first free n from 1); the
    // new path, or empty when it could not be moved.
    static std::string KeepUnreadableFileAside(const std::string& path);

    // Start-up: when the settings folder is missing, copies the files of the newest older "Config_"
    // folder into it (never a newer one); then, when registered, fills the core manager's tool
    // configuration and MIDI settings.
    void Initialize();
    // The older settings folder whose files were copied during this run; empty when none.
    const std::string& GetPreviousFormatVersionDirectory() const { return previousFormatVersionDirectory; }

    std::string previousFormatVersionDirectory;

private:
    void FindPreviousFormatVersionDirectory();
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
