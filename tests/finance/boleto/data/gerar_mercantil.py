# Banco Mercantil slips worked out independently of the library: the nosso número block and its
# modulo 11 digit (weights 2..9), the free field, barcode and digitable line.
from datetime import date
from gerar_banrisul import dac, fator, linha


def dv(documento):
    s = 0; p = 2
    for c in reversed(documento):
        s += int(c) * p; p = 2 if p == 9 else p + 1
    r = s % 11
    return '0' if r <= 1 else str(11 - r)


def barras(agencia, modalidade, carteira, nosso, codigo, desconto, cent, venc):
    doc = agencia.zfill(4) + modalidade + carteira + nosso.zfill(6)
    livre = doc + dv(doc) + codigo.zfill(9) + ('0' if desconto else '2')
    b = '3899' + fator(venc) + '%010d' % cent + livre
    return b[:4] + dac(b) + b[4:]


if __name__ == '__main__':
    for args in [('1234', '22', '01', '123', '12345', False, 10000, date(2025, 3, 10)),
                 ('0001', '21', '09', '999999', '987654321', True, 123456, date(2025, 2, 22)),
                 ('4321', '22', '11', '1', '1', False, 1, date(2026, 1, 15))]:
        b = barras(*args)
        print(b, linha(b), dv(args[0] + args[1] + args[2] + args[3].zfill(6)))
