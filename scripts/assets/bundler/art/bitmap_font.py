"""Describes a sheet of glyph pictures as a bitmap font in the AngelCode text format."""


def describe(face, texture, size, glyphs, places):
    """`glyphs` are pictures named by their character. Their `overhang` at each side does not advance the pen."""
    height = max(glyph.size[1] for glyph in glyphs)
    lines = [f'info face="{face}" size={height} unicode=1 padding=0,0,0,0 spacing=0,0',
             f"common lineHeight={height} base={height} scaleW={size[0]} scaleH={size[1]} pages=1 packed=0",
             f'page id=0 file="{texture}"',
             f"chars count={len(glyphs)}"]
    for glyph, (x, y) in zip(glyphs, places):
        w, h = glyph.size
        lines.append(f"char id={ord(glyph.name)} x={x} y={y} width={w} height={h} xoffset={-glyph.overhang} "
                     f"yoffset=0 xadvance={w - 2 * glyph.overhang} page=0 chnl=15")
    return "\n".join([*lines, ""]).encode()
