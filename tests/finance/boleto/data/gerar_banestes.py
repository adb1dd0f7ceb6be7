# Banestes slips and return files worked out independently of the library: the nosso número's
# two digits (modulo 11, weights 2..13), the ASBACE key, barcode and digitable line; returns
# placed field by field.
from datetime import date
from gerar_banrisul import asbace, dac, fator, linha, registro, gravar


def dv(nosso):
    def d(doc):
        s = 0; p = 2
        for c in reversed(doc):
            s += int(c) * p; p = 2 if p == 13 else p + 1
        r = s % 11
        return '0' if r <= 1 else str(11 - r)
    d1 = d(nosso)
    return d1 + d(nosso + d1)


def chave(nosso, conta, modalidade='4'):
    base = nosso.zfill(8) + conta + modalidade + '021'
    return base + asbace(base)


def barras(nosso, conta, modalidade, cent, venc):
    b = '0219' + fator(venc) + '%010d' % cent + chave(nosso, conta, modalidade)
    return b[:4] + dac(b) + b[4:]


def detalhe400(nosso, ocorrencia, motivos='          ', valor='0000015000', seq=2):
    return registro(400, [(1, '1'), (2, '02'), (4, '11222333000181'), (38, 'TIT-' + nosso.lstrip('0')),
                          (63, nosso + dv(nosso)), (83, '03'), (108, '1'), (109, ocorrencia), (111, '150325'),
                          (117, 'NF1001'), (147, '100325'), (156, valor), (174, '01'), (176, '0000000000180'),
                          (215, '0000000000000'), (228, '0000000000000'), (241, '0000000000000'),
                          (254, '0000000015300'), (267, '0000000000300'), (280, '0000000000000'),
                          (319, motivos), (395, '%06d' % seq)])


def retorno400(detalhes):
    header = registro(400, [(1, '02RETORNO01COBRANCA'), (27, '00012345678'), (47, 'LOJA EXEMPLO LTDA'),
                            (77, '021BANESTES'), (95, '150325'), (395, '000001')])
    linhas = [header] + detalhes
    linhas.append(registro(400, [(1, '9'), (395, '%06d' % (len(linhas) + 1))]))
    return linhas


def headers240(lote='T'):
    return [registro(240, [(1, '02100000'), (18, '2'), (19, '11222333000181'), (59, '000012345678'),
                           (73, 'LOJA EXEMPLO LTDA'), (103, 'BANESTES'), (143, '2'), (144, '15032025')]),
            registro(240, [(1, '02100011' + lote + '01'), (18, '2'), (19, '011222333000181')])]


def segmento_t(seq, ocorrencia, nosso, motivos, especie='02', valor='000000000010000'):
    return registro(240, [(1, '02100013'), (9, '%05d' % seq), (14, 'T'), (16, ocorrencia), (38, nosso + dv(nosso)),
                          (58, '1'), (59, 'NF1001'), (74, '10032025'), (82, valor), (106, 'TIT-' + nosso.lstrip('0')),
                          (133, '1'), (134, '000052998224725'), (149, 'JOSE DA CONCEICAO'), (199, '000000000000180'),
                          (214, motivos), (222, especie)])


def segmento_u(seq, ocorrencia):
    return registro(240, [(1, '02100013'), (9, '%05d' % seq), (14, 'U'), (16, '06'), (18, '000000000000250'),
                          (33, '000000000000000'), (48, '000000000000000'), (63, '000000000000000'),
                          (78, '000000000010250'), (93, '000000000010200'), (108, '000000000000000'),
                          (123, '000000000000000'), (138, ocorrencia)])


def retorno240(segmentos, lote='T'):
    n = len(segmentos)
    return headers240(lote) + segmentos + [registro(240, [(1, '02100015'), (18, '%06d' % (n + 2))]),
                                           registro(240, [(1, '02199999'), (18, '000001'), (24, '%06d' % (n + 4))])]


if __name__ == '__main__':
    print(dv('27182818'), chave('27182818', '31415926535', ''.join([])) if False else chave('27182818', '31415926535'),
          chave('91186252', '76018955597'))
    for args in [('27182818', '31415926535', '4', 10000, date(2025, 3, 10)),
                 ('91186252', '76018955597', '4', 123456, date(2025, 2, 22)),
                 ('00000001', '00012345678', '2', 1, date(2026, 1, 15))]:
        b = barras(*args)
        print(b, linha(b))
    gravar('banestes_retorno_400.ret', retorno400([
        detalhe400('00001234', '06', seq=2),
        detalhe400('00005678', '03', '08  16    ', '0000005000', seq=3),
    ]))
    gravar('banestes_retorno_400_truncado.ret', retorno400([detalhe400('00001234', '06')])[:-1])
    gravar('banestes_retorno_240.ret', retorno240([
        segmento_t(1, '06', '00001234', '03  ', '02'),
        segmento_u(2, '14032025'),
        segmento_t(3, '03', '00005678', '0816', '32', '000000000005000'),
    ]))
    gravar('banestes_retorno_240_nao_retorno.ret', retorno240([segmento_t(1, '02', '00000001', '')], 'R'))
    gravar('banestes_retorno_240_valor_nao_numerico.ret', retorno240([
        segmento_t(1, '06', '00001234', '', valor='0000000000100X0'),
        segmento_u(2, '14032025'),
        segmento_t(3, '03', '00005678', '08'),
    ]))
