// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The commands of the main window. Each is reached from menu items, popup items, toolbar buttons
// and shortcut keys, and each repeats its own test when it runs.
enum class Command { Calculate, Clear, Calculator, Options, Exit, Paste, Copy, Contents, About };
