// The help browser's default style sheet: block layout of the usual HTML
// elements, lists, tables and inline styles, light text on a dark page.
#include "media/help_master_css.h"

// Supplies the base rules a page's own styles build on, as one raw string ending at )css". CSS
// starts every element as inline, so the display rules turn elements into blocks, list items and
// table parts, and keep the text of head, style and script off the page. Sizes in em follow body's
// 15px: h1 at 2em is 30px, and its 0.5em margins, taken from its own size, are 15px. Cells inherit
// their vertical alignment from tr, which inherits middle from thead, tbody or tfoot. The longer
// selectors ul ul and ol ul outrank plain ul, so nested bullets become circles without outer
// margins.
const char* const helpMasterStyleSheet = R"css(
html { display: block; position: relative; }
head, style, script, title, link, meta, base { display: none; }
body {
    display: block; margin: 8px; height: 100%;
    background-color: #05070f; color: #d8dce8;
    font-family: sans-serif; font-size: 15px; line-height: 1.35;
}
div, p, address, blockquote, center, dl, dt, dd, form, header, footer, section, article, nav, main, aside,
figure, figcaption, hr, pre, h1, h2, h3, h4, h5, h6, ul, ol { display: block; }
p { margin-top: 0.6em; margin-bottom: 0.6em; }
h1 { font-size: 2em; font-weight: bold; margin-top: 0.5em; margin-bottom: 0.5em; }
h2 { font-size: 1.5em; font-weight: bold; margin-top: 0.8em; margin-bottom: 0.5em; }
h3 { font-size: 1.2em; font-weight: bold; margin-top: 0.8em; margin-bottom: 0.4em; }
h4, h5, h6 { font-size: 1em; font-weight: bold; margin-top: 0.8em; margin-bottom: 0.4em; }
blockquote { margin-left: 40px; margin-right: 40px; margin-top: 1em; margin-bottom: 1em; }
center { text-align: center; }
pre { font-family: monospace; white-space: pre; margin-top: 1em; margin-bottom: 1em; }
code, tt, kbd, samp { font-family: monospace; }
hr { border-top: 1px solid #606878; height: 0px; margin-top: 0.5em; margin-bottom: 0.5em; }
b, strong, th { font-weight: bold; }
i, em, cite, var, dfn { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small { font-size: 0.85em; }
big { font-size: 1.2em; }
sub { vertical-align: sub; font-size: 0.8em; }
sup { vertical-align: super; font-size: 0.8em; }
a { color: #8cc8ff; text-decoration: underline; cursor: pointer; }
br { display: block; }
img { display: inline-block; }
ul, ol { margin-top: 0.5em; margin-bottom: 0.5em; padding-left: 28px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul, ol ul { list-style-type: circle; margin-top: 0; margin-bottom: 0; }
li { display: list-item; margin-top: 0.2em; }
dd { margin-left: 28px; }
dt { font-weight: bold; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
thead { display: table-header-group; vertical-align: middle; }
tbody { display: table-row-group; vertical-align: middle; }
tfoot { display: table-footer-group; vertical-align: middle; }
tr { display: table-row; vertical-align: inherit; }
td, th { display: table-cell; vertical-align: inherit; padding: 2px 4px; }
th { text-align: center; }
caption { display: table-caption; text-align: center; }
col { display: table-column; }
colgroup { display: table-column-group; }
)css";
