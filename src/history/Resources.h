#pragma once

namespace history {

// Makes the pictures of the backup and history windows available (":/history/...").
void initResources();

}  // namespace history
