// Serial-port parameters chosen by their position in the settings forms' lists.
#pragma once

// 110 ... 115200 for the indexes 0 to 12; any other index gives 9600.
int BaudRatePorIndice(int indice);
// 5, 6 and 7 for 0, 1 and 2; any other index gives 8.
int DataBitsPorIndice(int indice);
// The same list, for the cash register's POS-printer settings.
int DataBitsPorIndice2(int indice);
