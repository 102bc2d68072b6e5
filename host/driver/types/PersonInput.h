#pragma once
// What the person's input at a terminal says besides its lines, for the areas that read it
// (alerts, file dialogs).

namespace pagehost {

/// A line of the person's input holding only this (the character Ctrl-C types) is their cancel:
/// an alert takes its Cancel button (else its No; one with neither asks again), a file dialog is cancelled.
constexpr const char* kPersonCancelLine = "\x03";

}  // namespace pagehost
