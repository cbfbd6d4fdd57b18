// What the document store posted for the player (storage/StoreNotices.h), as
// a pop-up message: a record left unread, saves that no longer reach the disk.
#pragma once

#include "stage/nodes/Node.h"

// How long a notice of the records stays.
inline constexpr float kStoreNoticeSeconds = 8;

// Shows the notices posted and not shown yet, in one message over `parent`
// (none: the topmost layer of the running scene). Without a scene to show
// them in (none running, or a scene change under way) they wait for the next call.
void showStoreNotices(stage::Node* parent);
