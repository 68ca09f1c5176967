#pragma once
// Font folders that fontconfig does not scan by default but where faces the
// show asks for are known to live (Wine's Tahoma on Debian, for one).

// Adds every folder of the list that exists to fontconfig's current
// configuration as application fonts, unless its fonts are there already
// (a later call adds nothing twice). Returns the number of the folders
// whose fonts fontconfig has now.
int add_known_font_directories();
