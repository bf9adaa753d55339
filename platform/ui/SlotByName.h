#pragma once
// A slot that Qt keeps to itself, called by its name: another Qt may name
// it otherwise or have none, and then the caller goes on without it.

class QObject;

// True when object has a slot of that name taking nothing.
bool HasSlot(const QObject& object, const char* name);

// Calls the slot when object has it; false, and no warning, when not.
bool CallSlotIfThere(QObject& object, const char* name);
