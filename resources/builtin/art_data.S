// The pictures' bytes as vekorath-drawart wrote them at build time, each
// with its length (resources/builtin/builtin_art.cpp reads them).
    .section .rodata
    .balign 16
    .globl vekArtAtlas
vekArtAtlas:
    .incbin VEK_ATLAS_FILE
vekArtAtlasEnd:
    .balign 16
    .globl vekArtExplosions
vekArtExplosions:
    .incbin VEK_EXPLOSIONS_FILE
vekArtExplosionsEnd:
    .balign 16
    .globl vekArtCursors
vekArtCursors:
    .incbin VEK_CURSORS_FILE
vekArtCursorsEnd:
    .balign 8
    .globl vekArtAtlasSize
vekArtAtlasSize:
    .quad vekArtAtlasEnd - vekArtAtlas
    .globl vekArtExplosionsSize
vekArtExplosionsSize:
    .quad vekArtExplosionsEnd - vekArtExplosions
    .globl vekArtCursorsSize
vekArtCursorsSize:
    .quad vekArtCursorsEnd - vekArtCursors

// No executable stack wanted.
    .section .note.GNU-stack,"",%progbits
