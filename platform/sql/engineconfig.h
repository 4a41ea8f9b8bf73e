#pragma once

#include <QString>

namespace zv::sql {

// The embedded engine reads its settings from firebird.conf in the folder
// that the FIREBIRD environment variable names. Out of the box it opens a
// database file for one process only; our programs share their databases
// (ZvCnv starts ZvVer on the work group it has open), so they run the engine
// on a configuration of their own in which any number of processes may open
// one file ("ServerMode = SuperClassic": the processes coordinate through the
// engine's shared lock table). The machine's own configuration is included, never
// changed, and the rest of the machine's Firebird folder (character sets,
// messages, plugins.conf, databases.conf) is reached through links (the
// character-set modules: hard links or copies). Programs
// started from this process inherit the variable.
//
// Called once, before the Firebird client is first used; throws Error when
// the configuration cannot be written.
void configureEngine();

// The folder of that configuration: a folder of the user's cache.
QString engineConfigFolder();

// The machine's Firebird folder, as it was before this process named its own.
QString machineEngineRoot();

// Makes `folder` a root folder for a Firebird engine or server: firebird.conf
// holds `settings` and then includes the machine's configuration (the engine
// keeps the first value it reads for a setting, so `settings` win); every
// other entry leads to the machine's Firebird folder.
void prepareEngineRoot(const QString& folder, const QString& settings);

}  // namespace zv::sql
