// Placeholders of the help libraries: functions that are called before they are built. Each
// goes when its real definition lands; the file goes with the last.
