#pragma once
// One call that makes every class of the pack creatable from designed-window files. Each unit keeps
// its own registration; this only lists them, so a program (or a test) needs no knowledge of which
// units exist.
namespace kesto {

void RegisterPackClasses();

} // namespace kesto
