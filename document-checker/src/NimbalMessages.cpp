/*
 * Builds the text of error messages: a key translated with up to two parameters filled in, then
 * marked translated so it is not translated again. Parameter texts (a number, one character) are
 * marked untranslatable so they show as given.
 */
#include "NimbalMessages.h"

#include "StringParameters.h"

PMString NimbalMessage(const char* key, const PMString& p1, const PMString& p2) {
    PMString message(key);
    message.Translate();
    StringUtils::ReplaceStringParameters(&message, p1, p2);
    message.SetTranslated(kTrue);
    return message;
}

PMString NimbalNumberText(int32 value) {
    PMString text;
    text.AppendNumber(value);
    text.SetTranslatable(kFalse);
    return text;
}

PMString NimbalCharacterText(UTF32TextChar c) {
    PMString text;
    // For example, 0x1F600 gives v = 0xF600, a high unit of 0xD800 + 0x3D = 0xD83D and a low unit
    // of 0xDC00 + 0x200 = 0xDE00.
    if (c >= 0x10000) {
        const UTF32TextChar v = c - 0x10000;
        text.Append(static_cast<UTF16TextChar>(0xD800 + (v >> 10)));
        text.Append(static_cast<UTF16TextChar>(0xDC00 + (v & 0x3FF)));
    } else {
        text.Append(static_cast<UTF16TextChar>(c));
    }
    text.SetTranslatable(kFalse);
    return text;
}
