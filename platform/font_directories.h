#pragma once
// Font folders that fontconfig does not scan by default but where faces the
// show asks for are known to live (Wine's Tahoma on Debian, for one).

// Adds every folder of the list that exists to fontconfig's current
// configuration as application fonts. Runs once per process; later calls
// do nothing. Returns the number of folders added by the first call.
int add_known_font_directories();
