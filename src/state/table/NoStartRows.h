// The rows of how an element starts a new game, for the uses of a state table file that have
// nothing to do with them. No include guard: included with Members.h and Names.h, undone by
// End.h.
#define STATE_HIDDEN(member)
#define STATE_DISABLED(member)
#define STATE_PLACED(member, where)
#define STATE_FONT(member, colour)
#define STATE_HINT(member, text)
