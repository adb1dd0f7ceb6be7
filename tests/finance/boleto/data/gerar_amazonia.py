# Banco da Amazônia slips and return files worked out independently of the library: the check
# digit (weights 7, 8, 9, 2..9 on the first eleven characters), both free fields, barcode and
# digitable line; returns placed field by field.
from datetime import date
from gerar_banrisul import dac, fator, linha, registro, gravar


def dv(s):
    pesos = [7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9]
    r = sum(int(c) * p for c, p in zip(s[:11], pesos) if c.isdigit()) % 11
    return '0' if r == 0 else 'X' if r == 1 else str(11 - r)


def barras(livre, cent, venc):
    b = '0039' + fator(venc) + '%010d' % cent + livre
    return b[:4] + dac(b) + b[4:]


def retorno240(segmentos):
    h = [registro(240, [(1, '00300000'), (18, '2'), (19, '11222333000181'), (33, '1234'), (53, '00123'), (58, '4'),
                        (59, '000000012345'), (71, '6'), (73, 'LOJA EXEMPLO LTDA'), (143, '2'), (144, '15032025'),
                        (158, '000042')]),
         registro(240, [(1, '00300011T01'), (18, '2')])]
    n = len(segmentos)
    return h + segmentos + [registro(240, [(1, '00300015'), (18, '%06d' % (n + 2))]),
                            registro(240, [(1, '00399999'), (18, '000001'), (24, '%06d' % (n + 4))])]


def segmento_t(seq, ocorrencia, nosso, motivos='', valor='000000000010000'):
    return registro(240, [(1, '00300013'), (9, '%05d' % seq), (14, 'T'), (16, ocorrencia), (38, nosso.zfill(20)),
                          (58, '5'), (59, 'NF1001'), (74, '10032025'), (82, valor), (106, 'TIT-' + nosso.lstrip('0')),
                          (199, '000000000000180'), (214, motivos)])


def segmento_u(seq):
    return registro(240, [(1, '00300013'), (9, '%05d' % seq), (14, 'U'), (16, '06'), (18, '000000000000250'),
                          (78, '000000000010250'), (138, '14032025'), (146, '17032025')])


def retorno400(detalhes):
    header = registro(400, [(1, '02RETORNO01COBRANCA'), (27, '0123'), (31, '4'), (32, ' 0012345'), (40, '6'),
                            (41, '001234'), (47, 'LOJA EXEMPLO LTDA'), (77, '003BANCO DA AMAZONIA'), (95, '150325'),
                            (101, '0000042'), (395, '000001')])
    linhas = [header] + detalhes
    linhas.append(registro(400, [(1, '9'), (395, '%06d' % (len(linhas) + 1))]))
    return linhas


def detalhe400(nosso, ocorrencia, motivo='00', seq=2, valor='0000000015000'):
    return registro(400, [(1, '1'), (38, 'TIT-' + nosso.lstrip('0')), (63, nosso.zfill(11)), (81, motivo),
                          (107, '51'), (109, ocorrencia), (111, '150325'), (117, 'NF1001'), (147, '100325'),
                          (153, valor), (176, '170325'), (182, '0000180'), (254, '0000000015300'), (395, '%06d' % seq)])


if __name__ == '__main__':
    print(dv('0000000002718281'), dv('0000003141592653'))
    casos = [('12341234' + '0000000000000042' + '8', 10000, date(2025, 3, 10)),
             ('0019' + '7654321' + '100325' + '00000000', 123456, date(2025, 3, 10))]
    for livre, cent, venc in casos:
        b = barras(livre, cent, venc)
        print(b, linha(b))
    gravar('amazonia_retorno_240.ret', retorno240([
        segmento_t(1, '06', '42'), segmento_u(2),
        segmento_t(3, '26', '43', '0102', '000000000005000'),
    ]))
    gravar('amazonia_retorno_240_valor_nao_numerico.ret', retorno240([
        segmento_t(1, '06', '42', valor='0000000000100X0'), segmento_u(2),
        segmento_t(3, '26', '43', '01'),
    ]))
    gravar('amazonia_retorno_400.ret', retorno400([
        detalhe400('42', '06', seq=2), detalhe400('43', '10', '14', seq=3, valor='0000000005000'),
    ]))
    gravar('amazonia_retorno_400_truncado.ret', retorno400([detalhe400('42', '06')])[:-1])
