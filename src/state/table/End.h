// Undoes Members.h, Register.h or Names.h after a state table file.
#undef STATE_UNPAREN
#undef L
#undef STATE_ENTRY
#undef STATE_NAME
#undef STATE_ELEMENT
#undef STATE_VALUE
#undef STATE_CAPTION
#undef STATE_GAUGE
#undef STATE_INT
#undef STATE_TEXT
#undef STATE_REF
#undef STATE_FILE_ONLY
#undef STATE_HIDDEN
#undef STATE_DISABLED
#undef STATE_PLACED
#undef STATE_FONT
#undef STATE_HINT
