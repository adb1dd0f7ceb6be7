# Banco do Nordeste slips and return files worked out independently of the library: the nosso
# número digit (modulo 11, weights 2..8), the free field, barcode and digitable line; returns
# placed field by field.
from datetime import date
from gerar_banrisul import dac, fator, linha, registro, gravar


def dv(nosso7):
    s = 0; p = 2
    for c in reversed(nosso7):
        s += int(c) * p; p = 2 if p == 8 else p + 1
    r = s % 11
    return '0' if r <= 1 else str(11 - r)


def barras(agencia, conta, digito, nosso, operacao, cent, venc):
    livre = agencia.zfill(4) + conta.zfill(7) + digito + nosso.zfill(7) + dv(nosso.zfill(7)) + operacao + '000'
    b = '0049' + fator(venc) + '%010d' % cent + livre
    return b[:4] + dac(b) + b[4:]


def detalhe400(nosso, ocorrencia, colunas=(), valor='0000000015000', seq=2):
    campos = [(1, '1'), (2, '02'), (4, '11222333000181'), (38, 'TIT-' + nosso.lstrip('0')), (63, nosso),
              (108, '4'), (109, ocorrencia), (111, '150325'), (117, 'NF1001'), (147, '100325'), (153, valor),
              (176, '0000000000180'), (189, '0000000000000'), (215, '0000000000000'), (228, '0000000000000'),
              (241, '0000000000000'), (254, '0000000015300'), (267, '0000000000300'), (395, '%06d' % seq)]
    campos += [(c, '1') for c in colunas]
    if ocorrencia == '06':
        campos.append((296, '170325'))
    return registro(400, campos)


def retorno400(detalhes, banco='004'):
    header = registro(400, [(1, '02RETORNO01COBRANCA'), (27, '1234'), (31, '00'), (33, '0012345'), (40, '6'),
                            (47, 'LOJA EXEMPLO LTDA'), (77, banco + 'B. DO NORDESTE'), (95, '150325'),
                            (109, '00042'), (120, '170325'), (395, '000001')])
    linhas = [header] + detalhes
    linhas.append(registro(400, [(1, '9'), (395, '%06d' % (len(linhas) + 1))]))
    return linhas


if __name__ == '__main__':
    for args in [('1234', '12345', '6', '1234', '21', 10000, date(2025, 3, 10)),
                 ('0012', '7654321', '0', '7', '51', 123456, date(2025, 2, 22)),
                 ('9999', '1', '9', '9999999', '31', 1, date(2026, 1, 15))]:
        b = barras(*args)
        print(b, linha(b))
    gravar('nordeste_retorno_400.ret', retorno400([
        detalhe400('0001234', '06', colunas=(297,), seq=2),
        detalhe400('0005678', '51', colunas=(280, 297), valor='0000000005000', seq=3),
    ]))
    gravar('nordeste_retorno_400_valor_nao_numerico.ret', retorno400([
        detalhe400('0001234', '06', valor='00000000150X0', seq=2),
        detalhe400('0005678', '51', valor='0000000005000', seq=3),
    ]))
    gravar('nordeste_retorno_400_truncado.ret', retorno400([detalhe400('0001234', '06')])[:-1])
