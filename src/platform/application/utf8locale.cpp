#include "platform/application/utf8locale_p.h"

#include <langinfo.h>
#include <strings.h>

#include <clocale>

namespace platform::detail {

void UseUtf8CharacterType()
{
    const char *codeset = nl_langinfo(CODESET);
    if (codeset && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0))
        return;
    // Xlib encodes the older window name (WM_NAME) from the character type:
    // in the C locale it would label our UTF-8 bytes as Latin-1.
    if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
        std::setlocale(LC_CTYPE, "C.utf8");
}

} // namespace platform::detail
