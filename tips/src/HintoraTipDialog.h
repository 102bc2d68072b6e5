#pragma once

/// Opens the tips dialog, modeless, without waiting for it: from the Help menu and at start-up.
class HintoraTipDialog {
public:
    static void Open();
};
