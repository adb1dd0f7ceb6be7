# Banese slips and return files worked out independently of the library: the nosso número digit
# (modulo 11, weights 2..9, over the agency in three digits and the eight digits), the 25-digit
# ASBACE key, barcode and digitable line; returns placed field by field.
from datetime import date
from gerar_banrisul import asbace, dac, fator, linha, registro, gravar


def dv(agencia, nosso8):
    s = 0; p = 2
    for c in reversed(agencia.zfill(3) + nosso8):
        s += int(c) * p; p = 2 if p == 9 else p + 1
    r = s % 11
    return '0' if r <= 1 else str(11 - r)


def barras(agencia, conta8, digito, nosso8, cent, venc):
    chave = agencia + conta8 + digito + nosso8 + dv(agencia, nosso8) + '047'
    chave += asbace(chave)
    b = '0479' + fator(venc) + '%010d' % cent + chave
    return b[:4] + dac(b) + b[4:]


def detalhe400(nosso8, ocorrencia, motivos='        ', valor='0000015000', seq=2, tipo='02', inscricao='11222333000181'):
    return registro(400, [(1, '1'), (2, tipo), (4, inscricao), (18, '00012345'), (38, 'TIT-' + nosso8.lstrip('0')),
                          (63, nosso8 + dv('12', nosso8) + '0'), (83, '03'), (108, '1'), (109, ocorrencia),
                          (111, '150325'), (117, 'NF1001'), (147, '100325'), (156, valor), (174, '01'),
                          (176, '0000000000180'), (215, '0000000000000'), (228, '0000000000000'),
                          (241, '0000000000000'), (254, '0000000015300'), (267, '0000000000300'),
                          (280, '0000000000000'), (378, motivos), (395, '%06d' % seq)])


def retorno400(detalhes, banco='047'):
    header = registro(400, [(1, '02RETORNO01COBRANCA'), (27, '00000012345'), (47, 'LOJA EXEMPLO LTDA'),
                            (77, banco + 'BANESE'), (95, '150325'), (395, '000001')])
    linhas = [header] + detalhes
    linhas.append(registro(400, [(1, '9'), (395, '%06d' % (len(linhas) + 1))]))
    return linhas


def headers240(data_lote='15032025'):
    return [registro(240, [(1, '04700000'), (18, '2'), (19, '11222333000181'), (53, '00012'), (58, '0'),
                           (59, '123456'), (73, 'LOJA EXEMPLO LTDA'), (103, 'BANESE'), (143, '2'), (144, '15032025'),
                           (158, '000042'), (164, '101')]),
            registro(240, [(1, '04700011T01  060'), (18, '2'), (19, '011222333000181'), (184, '00000042'),
                           (192, data_lote), (200, '17032025')])]


def segmento_t(seq, ocorrencia, nosso, motivo, banco='000', valor='000000000010000', seu='TIT-1'):
    return registro(240, [(1, '04700013'), (9, '%05d' % seq), (14, 'T'), (16, ocorrencia), (40, '01'),
                          (42, nosso.zfill(15)), (59, 'NF1001'), (74, '10032025'), (82, valor), (97, banco),
                          (100, '00012'), (106, seu), (149, 'JOSE DA CONCEICAO'), (199, '000000000000180'),
                          (214, motivo)])


def segmento_u(seq, ocorrencia, credito):
    return registro(240, [(1, '04700013'), (9, '%05d' % seq), (14, 'U'), (16, '06'), (18, '000000000000250'),
                          (33, '000000000000000'), (48, '000000000000000'), (63, '000000000000000'),
                          (78, '000000000010250'), (93, '000000000010200'), (108, '000000000000000'),
                          (123, '000000000000000'), (138, ocorrencia), (146, credito)])


def segmento_w(seq, ocorrencia, motivo):
    return registro(240, [(1, '04700013'), (9, '%05d' % seq), (14, 'W'), (16, ocorrencia), (29, motivo)])


def retorno240(segmentos, data_lote='15032025'):
    n = len(segmentos)
    return headers240(data_lote) + segmentos + [registro(240, [(1, '04700015'), (18, '%06d' % (n + 2))]),
                                                registro(240, [(1, '04799999'), (18, '000001'), (24, '%06d' % (n + 4))])]


if __name__ == '__main__':
    for args in [('12', '00012345', '6', '00001234', 10000, date(2025, 3, 10)),
                 ('47', '00000001', '0', '00000001', 123456, date(2025, 2, 22)),
                 ('12', '98765432', '1', '87654321', 1, date(2026, 1, 15))]:
        b = barras(*args)
        print(b, linha(b))
    gravar('banese_retorno_400.ret', retorno400([
        detalhe400('00001234', '06', seq=2),
        detalhe400('00005678', '03', '08  16  ', '0000005000', seq=3),
    ]))
    gravar('banese_retorno_400_valor_nao_numerico.ret', retorno400([
        detalhe400('00001234', '06', valor='000001X000', seq=2),
        detalhe400('00005678', '03', '08  16  ', '0000005000', seq=3),
    ]))
    gravar('banese_retorno_400_truncado.ret', retorno400([detalhe400('00001234', '06')])[:-1])
    gravar('banese_retorno_240.ret', retorno240([
        segmento_t(1, '06', '00001234', '03'),
        segmento_u(2, '14032025', '17032025'),
        segmento_t(3, '03', '00005678', '08', '237', '000000000005000', '0000'),
        segmento_w(4, '03', '16'),
    ]))
    gravar('banese_retorno_240_data_zerada.ret', retorno240([segmento_t(1, '02', '1', '00')], '00000000'))
    gravar('banese_retorno_240_valor_nao_numerico.ret', retorno240([
        segmento_t(1, '06', '00001234', '03', valor='0000000000100X0'),
        segmento_u(2, '14032025', '17032025'),
        segmento_t(3, '03', '00005678', '08'),
    ]))
    gravar('banese_retorno_240_outro_banco.ret', ['237' + l[3:] for l in retorno240([segmento_t(1, '02', '1', '00')])])
