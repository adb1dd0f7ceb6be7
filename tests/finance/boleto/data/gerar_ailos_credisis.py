# Builds the reference remittances and the returns of Ailos (085) and CrediSIS (097) from the
# record positions, independently of the C++ writers and readers, and prints the hand-checked
# check digits and barcodes. The remittances' day and time are written as '#', the masks the
# tests apply.
import os, datetime
out = os.path.dirname(os.path.abspath(__file__))

def rec(n, fields, fill=' '):
    line = [fill] * n
    for pos, val in fields:
        for i, ch in enumerate(val):
            line[pos - 1 + i] = ch
    s = ''.join(line); assert len(s) == n, (len(s), n)
    return s
def z(v, w): s = str(v).rjust(w, '0'); assert len(s) == w, (v, w); return s
def a(v, w): return v.ljust(w)[:w]
def w(name, lines):
    with open(os.path.join(out, name), 'wb') as f:
        f.write(('\r\n'.join(lines) + '\r\n').encode('cp1252'))
def fator(d): return z((d - datetime.date(2000, 7, 3)).days % 9000 + 1000, 4)
def dv_geral(c43):
    tot = 0; p = 2
    for ch in reversed(c43):
        tot += int(ch) * p; p = 2 if p == 9 else p + 1
    r = 11 - tot % 11
    return '1' if r in (0, 1, 10, 11) else str(r)
def barras(banco, venc, centavos, livre):
    c = banco + '9' + fator(venc) + z(centavos, 10) + livre
    assert len(c) == 43
    return c[:4] + dv_geral(c) + c[4:]
def mod10(s):
    tot = 0; p = 2
    for ch in reversed(s):
        v = int(ch) * p; tot += v // 10 + v % 10; p = 1 if p == 2 else 2
    return str((10 - tot % 10) % 10)
def linha(b):
    c1 = b[0:4] + b[19:24]; c2 = b[24:34]; c3 = b[34:44]
    return (c1[:5] + '.' + c1[5:] + mod10(c1) + ' ' + c2[:5] + '.' + c2[5:] + mod10(c2) + ' '
            + c3[:5] + '.' + c3[5:] + mod10(c3) + ' ' + b[4] + ' ' + b[5:19])

# ---------------------------------------------------------------------------------------------
# Ailos: check digit, modulo 11 with weights 9..2 from the right, the remainder itself (10 -> 1)
def dv_ailos(s):
    tot = 0; p = 9
    for ch in reversed(s):
        tot += int(ch) * p; p = 9 if p == 2 else p - 1
    r = tot % 11
    return '1' if r == 10 else str(r)
def composto(nn): return '00123456' + z(nn, 9)   # account 00012345 and digit 6

for nn in ('27518', '1', '3'):
    print('Ailos', composto(nn), 'dv', dv_ailos(composto(nn)))
b = barras('085', datetime.date(2025, 3, 20), 20000, '123456' + composto('27518') + '11')
print('Ailos barcode', b, linha(b))

NOME = 'JOSé DA CONCEIçãO'
def det_ailos(seq, nn, carteira, carac, mov, venc, valor, especie, aceite, instr, mora, desc, abat, tipo, doc, nome,
              endereco, cep, msg, dias):
    return rec(400, [(1, '7'), (2, '02'), (4, '11222333000181'), (18, '1234'), (22, '5'), (23, '00012345'), (31, '6'),
        (32, '0123456'), (39, a('TIT-' + nn, 25)), (64, composto(nn)), (81, '0000'), (92, '019'), (95, '0000000'),
        (102, a(carac, 5)), (107, carteira), (109, mov), (111, a('NF1001-1', 10)), (121, venc), (127, z(valor, 13)),
        (140, '0850000'), (148, especie), (150, aceite), (151, '020125'), (157, instr), (159, '00'), (161, z(mora, 13)),
        (174, '000000'), (180, z(desc, 13)), (193, z(0, 13)), (206, z(abat, 13)), (219, tipo), (221, z(doc, 14)),
        (235, a(nome, 37)), (275, a(endereco, 40)), (315, a('CENTRO', 12)), (327, cep.rjust(8)), (335, a('CURITIBA', 15)),
        (350, 'PR'), (352, a(msg, 40)), (392, dias), (395, z(seq, 6))])
h = rec(400, [(1, '01REMESSA01COBRANCA'), (27, '1234'), (31, '5'), (32, '00012345'), (40, '6'), (41, '000000'),
              (47, a('LOJA EXEMPLO LTDA', 30)), (77, a('085AILOS', 18)), (95, '######'), (101, z(7, 7)),
              (130, '0123456'), (395, '000001')])
w('ailos_remessa_400.rem', [h,
    det_ailos(2, '1', '01', '', '01', '100325', 15000, '01', 'N', '00', 0, 0, 0, '01', 52998224725, NOME,
              'RUA DAS FLORES, 100', '80010000', '', '  '),
    det_ailos(3, '27518', '11', '02VIN', '01', '200325', 20000, '01', 'N', '06', 110, 500, 250, '02', 11444777000161,
              'MERCADO BOA VISTA LTDA', 'RUA DAS FLORES, 100', '12345', 'LINHA UM', '05'),
    rec(400, [(1, '5992'), (5, '210325'), (11, z(200, 12)), (395, z(4, 6))]),
    det_ailos(5, '3', '01', '', '02', '050425', 99900, '00', 'A', '44', 0, 0, 0, '01', 52998224725, NOME,
              'RUA DAS FLORES, 100', '80010000', '', '  '),
    rec(400, [(1, '9'), (395, z(6, 6))])])

NOME240 = 'José da Conceição'
# The two message lines, each trimmed and followed by a blank, the whole trimmed.
MENSAGEM = ' '.join(['Pague até o vencimento.', 'Depois dele, cobre juros de mora e multa.'])
def p_ailos(seq, mov, nn, carac, venc, valor, especie, aceite, codmora, datamora, mora, coddesc, datadesc, desc,
            protesto, dias):
    return rec(240, [(1, '0850001'), (8, '3'), (9, z(seq, 5)), (14, 'P'), (16, mov), (18, '01234'), (23, '5'),
        (24, z(12345, 12)), (36, '6'), (38, a(composto(nn), 20)), (58, carac), (59, '11'), (61, '22'),
        (63, a('NF1001-1', 15)), (78, venc), (86, z(valor, 15)), (101, '00000'), (107, especie), (109, aceite),
        (110, '02012025'), (118, codmora), (119, datamora), (127, z(mora, 15)), (142, coddesc), (143, datadesc),
        (151, z(desc, 15)), (166, z(0, 15)), (181, z(0, 15)), (196, a('TIT-' + nn, 25)), (221, protesto), (222, dias),
        (224, '2'), (228, '09'), (230, z(0, 10))])
def q_ailos(seq, mov, pessoa, doc, nome):
    return rec(240, [(1, '0850001'), (8, '3'), (9, z(seq, 5)), (14, 'Q'), (16, mov), (18, pessoa), (19, z(doc, 15)),
        (34, a(nome, 40)), (74, a('Rua das Flores 100 Sala 2', 40)), (114, a('Centro', 15)), (129, '80010000'),
        (137, a('Curitiba', 15)), (152, 'PR'), (154, '0'), (155, z(0, 15)), (210, '000')])
def r_ailos(seq, mov, data, multa):
    return rec(240, [(1, '0850001'), (8, '3'), (9, z(seq, 5)), (14, 'R'), (16, mov), (18, '0'), (19, z(0, 23)),
        (42, '0'), (43, z(0, 23)), (66, '1'), (67, data), (75, z(multa, 15)), (200, z(0, 16)), (217, z(0, 12)), (231, '0')])
w('ailos_remessa_240.rem', [
    rec(240, [(1, '08500000'), (18, '2'), (19, '11222333000181'), (33, a('123456', 20)), (53, '01234'), (58, '5'),
              (59, z(12345, 12)), (71, '6'), (73, a('LOJA EXEMPLO LTDA', 30)), (103, a('AILOS', 30)), (143, '1'),
              (144, '#' * 14), (158, z(7, 6)), (164, '087'), (167, '00000')]),
    rec(240, [(1, '08500011R01'), (14, '045'), (18, '2'), (19, z(11222333000181, 15)), (34, a('123456', 20)),
              (54, '01234'), (59, '5'), (60, z(12345, 12)), (72, '6'), (74, a('Loja Exemplo Ltda', 30)),
              (184, z(7, 8)), (192, '#' * 8), (200, '00000000')]),
    p_ailos(1, '01', '1', '1', '10032025', 15000, '02', 'N', '3', '00000000', 0, '0', '00000000', 0, '3', '00'),
    q_ailos(2, '01', '1', 52998224725, NOME240),
    p_ailos(3, '01', '27518', '4', '20032025', 20000, '04', 'A', '2', '21032025', 110, '1', '15032025', 500, '1', '05'),
    q_ailos(4, '01', '2', 11444777000161, 'Mercado Boa Vista Ltda'),
    r_ailos(5, '01', '21032025', 400),
    rec(240, [(1, '0850001'), (8, '3'), (9, z(6, 5)), (14, 'S'), (16, '01'), (18, '1'),
              (19, a(MENSAGEM[0:40], 40)), (59, a(MENSAGEM[40:80], 40))]),
    p_ailos(7, '02', '3', '1', '05042025', 99900, '02', 'N', '3', '00000000', 0, '0', '00000000', 0, '3', '00'),
    q_ailos(8, '02', '1', 52998224725, NOME240),
    r_ailos(9, '02', '00000000', 1000),
    rec(240, [(1, '08500015'), (18, z(11, 6)), (24, z(3, 6)), (30, z(134900, 17)), (47, '0' * 69)]),
    rec(240, [(1, '08599999'), (18, '000001'), (24, z(13, 6)), (30, '000000')])])

# Ailos CNAB 240 return: a U before any T (ignored), T with two motives, two U (the second wins),
# a refused entry whose U has no dates.
def t240(banco, mov, nossonum, carteira, doc, venc, valor, seu, motivos, nn_pos=38, nn_w=20):
    return rec(240, [(1, banco + '0001'), (8, '3'), (9, '00001'), (14, 'T'), (16, mov), (nn_pos, nossonum.ljust(nn_w)[:nn_w]),
        (58, carteira), (59, a(doc, 15)), (74, venc), (82, z(valor, 15)), (106, a(seu, 25)), (199, z(250, 15)),
        (214, motivos)])
def u240(banco, juros, desc, abat, iof, pago, outras, creditos, ocorr, credito):
    return rec(240, [(1, banco + '0001'), (8, '3'), (9, '00002'), (14, 'U'), (16, '06'), (18, z(juros, 15)),
        (33, z(desc, 15)), (48, z(abat, 15)), (63, z(iof, 15)), (78, z(pago, 15)), (108, z(outras, 15)),
        (123, z(creditos, 15)), (138, ocorr), (146, credito)])
def header240(banco, convenio, agencia, conta, nome, cnpj='11222333000181', tipo='2'):
    return rec(240, [(1, banco + '00000'), (18, tipo), (19, cnpj), (33, convenio), (53, agencia), (59, conta),
        (73, a(nome, 30)), (143, '2'), (144, '15032025'), (158, '000042')])
w('ailos_retorno_240.ret', [
    header240('085', a('123456', 20), '01234', '5' + z(12345, 11) + '6', 'LOJA EXEMPLO LTDA'),
    rec(240, [(1, '08500011T01')]),
    u240('085', 1, 1, 1, 1, 1, 1, 1, '01012025', '01012025'),
    t240('085', '06', composto('27518'), '1', 'NF1001-1', '20032025', 20000, 'TIT-27518', '01    35  '),
    u240('085', 110, 500, 250, 30, 19000, 700, 100, '17032025', '18032025'),
    u240('085', 220, 500, 250, 30, 19120, 700, 100, '17032025', '19032025'),
    t240('085', '03', composto('3'), '1', 'NF1001-3', '05042025', 99900, 'TIT-3', '0809      '),
    u240('085', 0, 0, 0, 0, 0, 0, 0, '00000000', '00000000'),
    rec(240, [(1, '08500015'), (18, z(7, 6))]),
    rec(240, [(1, '08599999'), (18, '000001'), (24, z(9, 6))])])

def header400(banco, agencia, digag, conta, digc, codigo, nome, numero='0000042', extra=()):
    return rec(400, [(1, '02RETORNO01COBRANCA'), (27, agencia), (31, digag), (32, conta), (40, digc), (41, codigo),
        (47, a(nome, 30)), (77, banco), (95, '150325'), (101, numero), (395, '000001')] + list(extra))
def det400_valores(f, venc, valor, despesa, outras, iof, abat, desc, pago254, mora, creditos, credito, pago306=None):
    f += [(111, '160325'), (147, venc), (153, z(valor, 13)), (176, credito), (182, z(despesa, 7)), (189, z(outras, 13)),
          (215, z(iof, 13)), (228, z(abat, 13)), (241, z(desc, 13)), (254, z(pago254, 13)), (267, z(mora, 13)),
          (280, z(creditos, 13))]
    if pago306 is not None:
        f.append((306, z(pago306, 13)))
    return f
def det_ret_ailos(seq, nn, ocorr, motivo, venc, valor, pago, credito):
    f = [(1, '7'), (39, a('TIT-' + nn, 25)), (64, composto(nn)), (87, motivo), (107, '01'), (109, ocorr),
         (117, a('NF-' + nn, 10)), (395, z(seq, 6))]
    return rec(400, det400_valores(f, venc, valor, 250, 100, 30, 0, 0, 11111, 110, 0, credito, pago))
w('ailos_retorno_400.ret', [
    header400('085', '1234', '5', '00012345', '6', '000077', 'LOJA EXEMPLO LTDA'),
    det_ret_ailos(2, '27518', '06', '01', '200325', 20000, 19860, '170325'),
    det_ret_ailos(3, '1', '02', '00', '100325', 15000, 0, '000000'),
    det_ret_ailos(4, '3', '03', '80', '050425', 99900, 0, '000000'),
    rec(400, [(1, '9'), (395, z(5, 6))])])

# ---------------------------------------------------------------------------------------------
# CrediSIS: check digit, modulo 11 with weights 2..9 from the right; remainder 0 -> 1, 1 -> 0
def dv_credisis(s):
    tot = 0; p = 2
    for ch in reversed(s):
        tot += int(ch) * p; p = 2 if p == 9 else p + 1
    r = tot % 11
    return '1' if r == 0 else '0' if r == 1 else str(11 - r)
def campo_credisis(nn, convenio='123456'):
    return '097' + dv_credisis(z(nn, 6)) + '1234' + z(convenio, 6) + z(nn, 6)
for nn in ('1', '27518', '3', '11', '5'):
    print('CrediSIS', z(nn, 6), 'dv', dv_credisis(z(nn, 6)), campo_credisis(nn))
b = barras('097', datetime.date(2025, 3, 20), 20000, '00000' + campo_credisis('27518'))
print('CrediSIS barcode', b, linha(b))

def det_credisis(seq, nn, dv, carteira, carac, mov, venc, valor, especie, aceite, instr, mora, ddesc, desc, iof, abat, tipo,
                 doc, nome, endereco, cep, msg, dias):
    return rec(400, [(1, '1'), (2, '02'), (4, '11222333000181'), (18, '1234'), (22, '5'), (23, '00012345'), (31, '6'),
        (32, '123456'), (38, a('TIT-' + nn.lstrip('0'), 25)), (63, dv[0]), (74, dv[1]), (75, '0000'), (86, '019'),
        (89, z(0, 13)), (102, a(carac, 5)), (107, carteira), (109, mov), (111, a('NF1001-1', 10)), (121, venc),
        (127, z(valor, 13)), (140, '0010000'), (148, especie), (150, aceite), (151, '020125'), (157, instr),
        (161, z(mora, 13)), (174, ddesc), (180, z(desc, 13)), (193, z(iof, 13)), (206, z(abat, 13)), (219, tipo),
        (221, z(doc, 14)), (235, a(nome, 37)), (275, a(endereco, 40)), (315, a('CENTRO', 12)), (327, cep.rjust(8)),
        (335, a('CURITIBA', 15)), (350, 'PR'), (352, a(msg, 40)), (392, dias), (395, z(seq, 6))])
def multa_credisis(seq, codigo, data, valor):
    return rec(400, [(1, '599' + codigo), (5, data), (11, z(valor, 12)), (395, z(seq, 6))])
ENDERECO = 'RUA DAS FLORES, 100, SALA 2'
w('credisis_remessa_400.rem', [
    rec(400, [(1, '01REMESSA01'), (12, a('COBRANCA', 15)), (27, '1234'), (31, '5'), (32, '00012345'), (40, '6'),
              (41, '123456'), (47, a('LOJA EXEMPLO LTDA', 30)), (77, '097'), (80, a('097CENTRALCRED', 15)),
              (95, '######'), (101, z(7, 7)), (395, '000001')]),
    det_credisis(2, '1', ('12345600001', dv_credisis('000001')), '01', '', '01', '100325', 15000, 'DM', 'N', '0700', 0,
                 '000000', 0, 0, 0, '01', 52998224725, NOME, ENDERECO, '80010000', '', '  '),
    multa_credisis(3, '9', '000000', 0),
    det_credisis(4, '27518', ('12345627518', dv_credisis('027518')), '17', '02VIN', '01', '200325', 20000, '12', 'N', '0602',
                 110, '150325', 500, 30, 250, '02', 11444777000161, 'MERCADO BOA VISTA LTDA', ENDERECO, '80010000',
                 'LINHA UM', '10'),
    multa_credisis(5, '2', '210325', 200),
    det_credisis(6, '3', ('00000000000', ' '), '11', '02VIN', '40', '050425', 99900, '03', 'A', '0300', 0, '777777', 100,
                 0, 0, '01', 52998224725, NOME, ENDERECO, '80010000', '', '  '),
    multa_credisis(7, '9', '000000', 0),
    rec(400, [(1, '9'), (395, z(8, 6))])])

def p_cred(i, mov, nn, venc, valor, especie, aceite, mora, desc, protesto, dias):
    return rec(240, [(1, '0970001'), (8, '3'), (9, z(3 * i + 1, 5)), (14, 'P'), (16, mov), (18, '01234'),
        (24, z(12345, 12)), (36, '6'), (38, campo_credisis(nn)), (58, '11'), (61, '22'), (63, a('NF1001-1', 15)),
        (78, venc), (86, z(valor, 15)), (101, '01234'), (107, especie), (109, aceite), (110, '02012025'),
        (118, mora), (142, desc), (196, a('TIT-' + nn, 25)), (221, protesto), (222, dias), (228, '09')])
def q_cred(i, mov, pessoa, doc, nome, cep, nn):
    return rec(240, [(1, '0970001'), (8, '3'), (9, z(3 * i + 2, 5)), (14, 'Q'), (16, mov), (18, pessoa), (19, z(doc, 15)),
        (34, a(nome, 40)), (74, a('Rua das Flores 100 Sala 2', 40)), (114, a('Centro', 15)), (129, cep),
        (137, a('Curitiba', 15)), (152, 'PR'), (210, '097'), (213, campo_credisis(nn))])
def r_cred(i, mov, desconto2, multa, instr1='', instr2=''):
    return rec(240, [(1, '0970001'), (8, '3'), (9, z(3 * i + 3, 5)), (14, 'R'), (16, mov), (18, desconto2),
        (42, '0'), (66, multa), (100, a(instr1, 40)), (140, a(instr2, 40))])
w('credisis_remessa_240.rem', [
    rec(240, [(1, '09700000'), (18, '2'), (19, '11222333000181'), (33, z(123456, 20)), (53, '01234'),
              (59, z(12345, 12)), (71, '6'), (73, a('LOJA EXEMPLO LTDA', 30)), (103, a('097CENTRALCREDI', 30)),
              (143, '1'), (144, '#' * 14), (158, z(7, 6)), (164, '101'), (223, 'CSP')]),
    rec(240, [(1, '09700011R01'), (14, '060'), (18, '2'), (19, z(11222333000181, 15)), (34, z(123456, 20)),
              (54, '01234'), (60, z(12345, 12)), (72, '6'), (74, a('Loja Exemplo Ltda', 30)), (184, z(7, 8)),
              (192, '#' * 8)]),
    p_cred(0, '01', '1', '10032025', 15000, 'DM', 'N', '3' + '0' * 8 + '0' * 15, '0' + '0' * 8 + '0' * 15, '3', '00'),
    q_cred(0, '01', '1', 52998224725, NOME240, '80010000', '1'),
    r_cred(0, '01', '0' + '0' * 8 + ' ' * 15, '1' + ' ' * 8 + '0' * 15),
    p_cred(1, '01', '27518', '20032025', 20000, '12', 'A', '1' + '21032025' + z(110, 13) + '00',
           '3' + '0' * 8 + z(500, 13) + '00', '2', '10'),
    q_cred(1, '01', '2', 11444777000161, 'Mercado Boa Vista Ltda', '87654321', '27518'),
    r_cred(1, '01', '1' + '12032025' + z(300, 15), '2' + '22032025' + z(200, 13) + '00', 'PROTESTAR', 'NAO RECEBER APOS 30 DIAS'),
    p_cred(2, '50', '3', '05042025', 99900, 'XX', 'N', '3' + '0' * 8 + '0' * 15, '0' + '0' * 8 + '0' * 15, '3', '00'),
    q_cred(2, '50', '1', 52998224725, NOME240, '80010000', '3'),
    r_cred(2, '50', '0' + '0' * 8 + ' ' * 15, '1' + ' ' * 8 + '0' * 15),
    rec(240, [(1, '09700015'), (18, z(11, 6)), (24, '000000'), (30, '0' * 17)]),
    rec(240, [(1, '09799999'), (18, '000001'), (24, z(13, 6))])])

# CrediSIS CNAB 240 return: a Y between T and U (skipped), a T without document number.
w('credisis_retorno_240.ret', [
    header240('097', z(123456, 20), '01234', z(12345, 12) + '6', 'LOJA EXEMPLO LTDA'),
    rec(240, [(1, '09700011T01')]),
    t240('097', '06', '027518', '1', '', '20032025', 20000, 'TIT-27518', '01        ', nn_pos=52, nn_w=6),
    rec(240, [(1, '0970001'), (8, '3'), (9, '00002'), (14, 'Y'), (18, '9' * 200)]),
    u240('097', 110, 500, 250, 30, 19000, 700, 100, '17032025', '18032025'),
    t240('097', '03', '000003', '1', 'NF1001-3', '05042025', 99900, 'TIT-3', '0868      ', nn_pos=52, nn_w=6),
    rec(240, [(1, '09700015'), (18, z(6, 6))]),
    rec(240, [(1, '09799999'), (18, '000001'), (24, z(8, 6))])])

def det_ret_cred6(seq, nn, ocorr, motivo, venc, valor, pago, credito):
    f = [(1, '1'), (38, a('TIT-' + nn, 25)), (63, z(nn, 11)), (81, motivo), (107, '01'), (109, ocorr),
         (117, a('NF-' + nn, 10)), (395, z(seq, 6))]
    return rec(400, det400_valores(f, venc, valor, 250, 100, 30, 0, 0, pago, 110, 0, credito))
w('credisis_retorno_400.ret', [
    header400('097', '1234', '5', '00012345', '6', '123456', 'LOJA EXEMPLO LTDA'),
    det_ret_cred6(2, '27518', '06', '01', '200325', 20000, 19860, '170325'),
    det_ret_cred6(3, '3', '03', '80', '050425', 99900, 0, '000000'),
    rec(400, [(1, '9'), (395, z(4, 6))])])

def det_ret_cred7(seq, tipo, nn, ocorr, motivo, venc, valor, pago, credito):
    f = [(1, tipo), (39, a('TIT-' + nn, 25)), (71, z(nn, 10)), (87, motivo), (107, '17'), (109, ocorr),
         (117, a('NF-' + nn, 10)), (395, z(seq, 6))]
    return rec(400, det400_valores(f, venc, valor, 250, 100, 30, 0, 0, pago, 110, 0, credito))
w('credisis_retorno_400_convenio7.ret', [
    header400('097', '1234', '5', '00012345', '6', '000000', 'LOJA EXEMPLO LTDA', extra=[(150, '1234567')]),
    det_ret_cred7(2, '7', '1234567001', '06', '  ', '200325', 20000, 19860, '170325'),
    det_ret_cred7(3, '1', '3', '02', 'XY', '050425', 99900, 0, '000000'),
    rec(400, [(1, '9'), (395, z(4, 6))])])
