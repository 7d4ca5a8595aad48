;=================================================
; Tavrix Bevra
; 8x8 Matrix
; Created: 12 Jan 2009 09:15:00
; Modified: 3 Feb 2009 17:45:30
;=================================================

; Tastenbelegung für das Bedienfeld ° Werkstatt
; rows top to bottom, columns left to right

normal:
	db	$29, $1E, $1F, $20, $21, $22, $23, $2A	; row 0
row1:  DB  0x2B, 0x14, 0x1A, 0x08, 0x15, 0x17, 0x1C, 0x31
	db	39H, 04H, 16H, 07H, 09H, 0AH, 0BH, 28H
row3:  DB  225, 29, 27, 6, 25, 5, 17, 229	; row 3
	db	%11100000, %11100011, %11100010, %00101100, %00101100, %11100110, %11111111, %11100100
row5:  DB  $18, $0C, $12, $13, $2F, $30, $33, $34
	db	0DH, 0EH, 0FH, 36H, 37H, 38H, 2DH, 2EH	; row 6
row7:  DB  0x50, 0x52, 0x51, 0x4F, 0x4A, 0x4D, 0x4B, 0x4E

// FN1 level
fn1:	db $35 $3A $3B $3C $3D $3E $3F $4C
	db 00H,00H,00H,00H,00H,00H,00H,00H
	db 00H,00H,00H,00H,00H,00H,00H,00H
	db 00H,00H,00H,00H,00H,00H,00H,00H
	db 00H,00H,00H,00H,00H,00H,0FFH,00H
	db 00H,00H,00H,00H,00H,00H,00H,00H
	db 00H,00H,00H,00H,00H,00H,00H,00H
	db 4BH,4EH,00H,00H,00H,0FFH,00H,00H

fn2 :   ; words, low byte first
	dw $4140, $4342, $4544, $4746
	dw $0000, $0000, $0000, $0000
	dw $0000, $0000, $0000, $0000
	dw $0000, $0000, $0000, $0000
	dw $0000, $0000, $0000, $00FF
	dw $0000, $0000, $0000, $0000
	dw $0000, $0000, $0000, $0000
	dw $0000, $0000, $0000, $0000
; end of table
