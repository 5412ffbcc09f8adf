/*
 * Turns error numbers and stat file types into reason texts for the person, with Czech wording for
 * the common errno values and the system's own text for the rest. systemReasonText falls back to
 * systemErrorText, and notAFileReasonText reuses systemReasonText for a folder so that both give
 * the same text.
 */
#include "system/system_reasons.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// The GNU form of strerror_r answers its text, which may or may not be the buffer; the POSIX
// form fills the buffer.
[[maybe_unused]] const char* textOf(const char* answer, const char*)
{
    // Overload resolution on strerror_r's return type picks one of these two, so the same call
    // compiles with either form; the one that goes unused is why both are marked [[maybe_unused]].
    return answer;
}
[[maybe_unused]] const char* textOf(int, const char* buffer)
{
    return buffer;
}

} // namespace

std::string systemErrorText(int errorNumber)
{
    // Starts as an empty string, so the text is empty rather than garbage if the call writes
    // nothing into the buffer.
    char buffer[256] = "";
    return textOf(::strerror_r(errorNumber, buffer, sizeof buffer), buffer);
}

std::string systemReasonText(int errorNumber)
{
    switch (errorNumber) {
    case 0:
        return {};
    case ENOSPC:
        return "na disku není dost místa";
    case EDQUOT:
        return "vyčerpána kvóta místa na disku";
    case EACCES:
        return "přístup odepřen";
    case EPERM:
        return "operace není povolena";
    case EROFS:
        return "disk je jen pro čtení";
    case ENAMETOOLONG:
        return "jméno je příliš dlouhé";
    case ENOENT:
        return "soubor nebo složka neexistuje";
    case ENOTDIR:
        return "v cestě stojí soubor místo složky";
    case EISDIR:
        return "je to složka, ne soubor";
    case EEXIST:
        return "takové jméno už existuje";
    case EIO:
        return "chyba při čtení nebo zápisu na disk";
    case EFBIG:
        return "soubor je příliš velký";
    case EMFILE:
    // Reaching the process's limit on open files and reaching the system's limit read the same to
    // the person.
    case ENFILE:
        return "otevřeno příliš mnoho souborů";
    case ELOOP:
        return "příliš mnoho odkazů za sebou";
    case EBUSY:
        return "soubor nebo složku právě používá jiný program";
    default:
        // The number is added in parentheses so that a reason without a Czech text can still be
        // told apart.
        return systemErrorText(errorNumber) + " (" + std::to_string(errorNumber) + ")";
    }
}

std::string notAFileReasonText(mode_t mode)
{
    // Checked first so a regular file gives an empty text; anything the tests below do not
    // recognise, such as a link examined with lstat, gets the general text.
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return systemReasonText(EISDIR);
    if (S_ISFIFO(mode))
        return "je to roura, ne soubor";
    if (S_ISSOCK(mode))
        return "je to soket, ne soubor";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "je to zařízení, ne soubor";
    return "není to obyčejný soubor";
}
