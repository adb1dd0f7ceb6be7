# Banrisul slips and return files worked out independently of the library: the two ASBACE
# digits (modulo 10, then modulo 11 with weights 2..7, a remainder of 1 moving the first digit
# on), the free field, barcode and digitable line; returns placed field by field.
import os
from datetime import date


def m10(d):
    s = 0; p = 2
    for c in reversed(d):
        v = int(c) * p; s += v - 9 if v > 9 else v; p = 3 - p
    return 0 if s % 10 == 0 else 10 - s % 10


def m11r(d):
    s = 0; p = 2
    for c in reversed(d):
        s += int(c) * p; p = 2 if p == 7 else p + 1
    return s % 11


def asbace(d):
    d1 = m10(d)
    while True:
        r = m11r(d + str(d1))
        if r == 0: return '%d0' % d1
        if r > 1: return '%d%d' % (d1, 11 - r)
        d1 = (d1 + 1) % 10


def dac(b):
    s = 0; p = 2
    for c in reversed(b):
        s += int(c) * p; p = 2 if p == 9 else p + 1
    r = 11 - s % 11
    return '1' if r in (0, 1, 10, 11) else str(r)


def fator(v):
    f = (v - date(1997, 10, 7)).days
    while f > 9999: f -= 9000
    return '%04d' % f


def m10l(d):
    s = 0; p = 2
    for c in reversed(d):
        v = int(c) * p; s += v // 10 + v % 10; p = 1 if p == 2 else 2
    return str((10 - s % 10) % 10)


def barras(emite, agencia, codigo, nosso, cent, venc):
    livre = ('2' if emite else '1') + '1' + agencia.zfill(4) + codigo[:7].zfill(7) + nosso.zfill(8) + '40'
    livre += asbace(livre)
    b = '0419' + fator(venc) + '%010d' % cent + livre
    return b[:4] + dac(b) + b[4:]


def linha(b):
    f1 = b[0:4] + b[19:24]; f2 = b[24:34]; f3 = b[34:44]
    g = lambda f: f[:5] + '.' + f[5:] + m10l(f)
    return g(f1) + ' ' + g(f2) + ' ' + g(f3) + ' ' + b[4] + ' ' + b[5:19]


def registro(tamanho, campos):
    l = [' '] * tamanho
    for inicio, texto in campos:
        for i, ch in enumerate(texto):
            l[inicio - 1 + i] = ch
    t = ''.join(l)
    assert len(t) == tamanho, t
    return t


def gravar(nome, linhas):
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), nome), 'w', newline='') as f:
        f.write('\r\n'.join(linhas) + '\r\n')


def detalhe400(nosso, ocorrencia, motivos='', valor='0000000015000', seq=2):
    return registro(400, [(1, '1'), (18, '1102900015046'), (38, 'TIT-' + nosso.lstrip('0')), (63, nosso + asbace(nosso)),
                          (109, ocorrencia), (111, '150325'), (117, 'NF1001'), (147, '100325'), (153, valor),
                          (176, '0000000000180'), (189, '0000000000000'), (228, '0000000000000'),
                          (241, '0000000000000'), (254, '0000000015300'), (267, '0000000000300'),
                          (280, '0000000000000'), (296, '170325'), (383, motivos), (395, '%06d' % seq)])


def retorno400(detalhes, agencia_codigo='1102900015046', banco='041'):
    header = registro(400, [(1, '02RETORNO01COBRANCA'), (27, agencia_codigo), (47, 'LOJA EXEMPLO LTDA'),
                            (77, banco + 'BANRISUL'), (95, '150325'), (386, '000000042'), (395, '000001')])
    linhas = [header] + detalhes
    linhas.append(registro(400, [(1, '9'), (395, '%06d' % (len(linhas) + 1))]))
    return linhas


def headers240():
    return [registro(240, [(1, '04100000'), (18, '2'), (19, '11222333000181'), (73, 'LOJA EXEMPLO LTDA'),
                           (103, 'BANRISUL'), (143, '2'), (144, '15032025'), (158, '000042'), (164, '040')]),
            registro(240, [(1, '04100011T01'), (18, '2'), (19, '011222333000181'), (34, '0000000001234'),
                           (54, '01102'), (60, '000000012345'), (72, '6'), (184, '00000042'), (192, '15032025'),
                           (200, '17032025')])]


def segmento_t(seq, ocorrencia, nosso, motivos, pessoa='1', inscricao='000052998224725', valor='000000000010000'):
    return registro(240, [(1, '04100013'), (9, '%05d' % seq), (14, 'T'), (16, ocorrencia), (38, nosso + asbace(nosso)),
                          (58, '1'), (59, 'NF1001'), (74, '10032025'), (82, valor), (106, 'TIT-' + nosso.lstrip('0')),
                          (133, pessoa), (134, inscricao), (149, 'JOSE DA CONCEICAO'), (199, '000000000000180'),
                          (214, motivos)])


def segmento_u(seq, ocorrencia, credito):
    return registro(240, [(1, '04100013'), (9, '%05d' % seq), (14, 'U'), (16, '06'), (18, '000000000000250'),
                          (33, '000000000000000'), (48, '000000000000000'), (63, '000000000000000'),
                          (78, '000000000010250'), (93, '000000000010200'), (108, '000000000000000'),
                          (123, '000000000000000'), (138, ocorrencia), (146, credito)])


def retorno240(segmentos):
    n = len(segmentos)
    return headers240() + segmentos + [registro(240, [(1, '04100015'), (18, '%06d' % (n + 2))]),
                                       registro(240, [(1, '04199999'), (18, '000001'), (24, '%06d' % (n + 4))])]


if __name__ == '__main__':
    for a in ['00000001', '00000100', '00009194']:
        print(a, asbace(a))
    for args in [(True, '1102', '900015046', '00000001', 10000, date(2025, 3, 10)),
                 (False, '1102', '900015046', '00009194', 123456, date(2025, 2, 22)),
                 (True, '0012', '1234567', '12345678', 1, date(2026, 1, 15))]:
        b = barras(*args)
        print(b, linha(b))
    gravar('banrisul_retorno_400.ret', retorno400([
        detalhe400('00000001', '06', seq=2),
        registro(400, [(1, '3'), (395, '000003')]),
        detalhe400('00009194', '03', '0816  ', '0000000005000', seq=4),
    ]))
    gravar('banrisul_retorno_400_valor_nao_numerico.ret', retorno400([
        detalhe400('00000001', '06', valor='00000000150X0', seq=2),
        detalhe400('00009194', '03', '0816  ', '0000000005000', seq=3),
    ]))
    gravar('banrisul_retorno_400_agencia3.ret', retorno400([detalhe400('00000001', '06')], '102900015046 '))
    gravar('banrisul_retorno_400_truncado.ret', retorno400([detalhe400('00000001', '06')])[:-1])
    gravar('banrisul_retorno_240.ret', retorno240([
        segmento_t(1, '06', '00000001', '      '),
        segmento_u(2, '14032025', '17032025'),
        segmento_t(3, 'AB', '00009194', '09AA  ', '2', '011444777000161', '000000000005000'),
        segmento_u(4, '00000000', '00000000'),
    ]))
    gravar('banrisul_retorno_240_valor_nao_numerico.ret', retorno240([
        segmento_t(1, '06', '00000001', '', valor='0000000000100X0'),
        segmento_u(2, '14032025', '17032025'),
        segmento_t(3, '03', '00009194', '08', '2', '011444777000161'),
        segmento_u(4, '00000000', '00000000'),
    ]))
    gravar('banrisul_retorno_240_outro_banco.ret', ['237' + l[3:] for l in retorno240([segmento_t(1, '02', '00000001', '')])])
