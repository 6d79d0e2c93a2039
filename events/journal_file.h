// Opening a journal file for a replay: only a regular file, checked whole before it is used.
#pragma once

#include <fstream>
#include <string>

namespace events {

// Opens path into in and reads it through once; gives the fault ("line N: ...", or why it
// cannot be read), or empty with in rewound to the start.
std::string OpenCheckedJournal(const std::string& path, std::ifstream& in);

}  // namespace events
