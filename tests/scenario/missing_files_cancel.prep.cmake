file(REMOVE ${WORK}/Tarvik/korba.bmp ${WORK}/Tarvik/Dopisy/stk.txt)
