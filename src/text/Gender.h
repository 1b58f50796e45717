#pragma once

namespace undercut {

/// A person's gender, which names, portraits and the grammar of texts follow.
enum class Gender { Male = 0, Female = 1 };

}  // namespace undercut
