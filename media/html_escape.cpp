/*
 * Escapes text byte by byte without looking for existing entities, so "&lt;" comes out as
 * "&amp;lt;".
 */
#include "media/html_escape.h"

std::string escapeHtml(const std::string& t) {
    std::string out;
    for (char c : t) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}
