// The LZW decoder that the HTML widget calls for the image data of every GIF it shows.
#pragma once

struct _XmHTMLGIFStream;  // the widget's XmHTMLGIFStream

namespace zeb {

// The widget's external GIF decoder. The stream's state asks for initialisation, for data or
// for the end; the answer is GIF_STREAM_OK while more data is wanted and GIF_STREAM_END once
// the image is complete, its end code came, or its data is broken or has run out.
int decode_gif_image(_XmHTMLGIFStream* stream);

}  // namespace zeb
