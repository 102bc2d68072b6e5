#pragma once
// What a selection manager's subject passes as `changedBy` with kSelectionChangedMessage.
#include "types/PMTypes.h"

class ISelectionManager;

class ISelectionMessage {
public:
    enum SelectionMessageType {
        /// What is selected changed (selected, deselected, or dropped because it went away).
        kSelectionChanged = 0,
        /// The selection stayed, but a command changed the selected objects.
        kSelectionAttributeChanged = 1,
    };
    virtual ~ISelectionMessage() = default;
    /// The first query: the kind of message.
    virtual SelectionMessageType GetType() const = 0;
    /// The selection manager that sent it (no new reference).
    virtual ISelectionManager* GetSelectionManager() const = 0;
};
