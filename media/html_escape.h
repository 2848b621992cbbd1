// Text set into HTML: <, >, & and " as entities.
#pragma once

#include <string>

std::string escapeHtml(const std::string& text);
