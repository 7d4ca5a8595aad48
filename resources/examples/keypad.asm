;=================================================
; Tavrix Bevra
; 8x8 Matrix
; Created: 3 Feb 2024 09:15:00
; Modified: 3 Feb 2024 09:15:00
;=================================================

; A numeric keypad on an 8 x 8 key matrix. The keys sit in rows 0 to 4 and
; columns 0 to 3 of the matrix; the other positions are not wired.
; Hold FN1 for the cursor block, FN2 for the function keys.
;
; A Bevra table holds one key code a position, row by row, level by level:
; 64 bytes for each of the levels Normal, FN1 and FN2. 0 leaves a position
; empty. The FN keys stand at the same place on every level, so that letting
; go of them always finds them.

normal:                                         ; level Normal
        db      $53, $54, $55, $56, 0, 0, 0, 0  ; NumLock  Num /  Num *  Num -
        db      $5F, $60, $61, $57, 0, 0, 0, 0  ; Num 7    Num 8  Num 9  Num +
        db      $5C, $5D, $5E, 0,   0, 0, 0, 0  ; Num 4    Num 5  Num 6
        db      $59, $5A, $5B, $58, 0, 0, 0, 0  ; Num 1    Num 2  Num 3  Enter
        db      $62, $FE, $63, $FF, 0, 0, 0, 0  ; Num 0    FN2    Num .  FN1
        db      0, 0, 0, 0, 0, 0, 0, 0          ; rows 5 to 7: not wired
        db      0, 0, 0, 0, 0, 0, 0, 0
        db      0, 0, 0, 0, 0, 0, 0, 0

fn1:                                            ; level FN1: cursor block
        db      0x29, 0x2B, 0x2A, 0x00, 0, 0, 0, 0  ; Esc   Tab   Backspace
        db      0x4A, 0x52, 0x4B, 0x00, 0, 0, 0, 0  ; Home  Up    PgUp
        db      0x50, 0x00, 0x4F, 0x00, 0, 0, 0, 0  ; Left        Right
        db      0x4D, 0x51, 0x4E, 0x28, 0, 0, 0, 0  ; End   Down  PgDn  Return
        db      0x49, 0xFE, 0x4C, 0xFF, 0, 0, 0, 0  ; Ins   FN2   Del   FN1
        db      0, 0, 0, 0, 0, 0, 0, 0
        db      0, 0, 0, 0, 0, 0, 0, 0
        db      0, 0, 0, 0, 0, 0, 0, 0

fn2:                                            ; level FN2: function keys
        db      3AH, 3BH, 3CH, 3DH, 0, 0, 0, 0  ; F1   F2     F3     F4
        db      3EH, 3FH, 40H, 41H, 0, 0, 0, 0  ; F5   F6     F7     F8
        db      42H, 43H, 44H, 45H, 0, 0, 0, 0  ; F9   F10    F11    F12
        db      7FH, 81H, 80H, 00H, 0, 0, 0, 0  ; Mute VolDn  VolUp
        db      00H, 254, 00H, 255, 0, 0, 0, 0  ;      FN2          FN1
        db      0, 0, 0, 0, 0, 0, 0, 0
        db      0, 0, 0, 0, 0, 0, 0, 0
        db      0, 0, 0, 0, 0, 0, 0, 0
