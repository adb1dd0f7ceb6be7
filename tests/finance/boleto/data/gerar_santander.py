# Builds Santander fixtures from the record positions, independently of the C++ writer: return
# files to read back, and the CNAB 400 remittance expected from the titles of
# bancosantander_test.cpp (the file date masked with '#').
import os
out=os.path.dirname(os.path.abspath(__file__))
def rec(n, fields, fill=' '):
    line=[fill]*n
    for pos,val in fields:
        for i,ch in enumerate(val):
            line[pos-1+i]=ch
    s=''.join(line); assert len(s)==n, (len(s), fields[:2])
    return s
def z(v,w): s=str(v); assert len(s)<=w; return s.rjust(w,'0')
def a(v,w): return v.ljust(w)[:w]
def w(name, lines):
    with open(os.path.join(out,name),'wb') as f:
        f.write(('\r\n'.join(lines)+'\r\n').encode('cp1252'))
def mod11(s):
    tot=0;wt=2
    for ch in reversed(s):
        tot+=int(ch)*wt; wt=wt+1 if wt<9 else 2
    r=tot%11
    return '0' if r<2 else str(11-r)
cnpj='11222333000181'
TRANS='33001234567890'

# ---- CNAB 400 return
def hdr(banco='033'):
    return rec(400,[(1,'02RETORNO01COBRANCA'),(47,a('LOJA EXEMPLO LTDA',30)),(77,banco),(80,a('SANTANDER',15)),
                    (95,'110325'),(109,'005678123'),(392,'007'),(395,'000001')])
def det(seq, nn, code, venc, valor, recebido, credito, seu, juros=(0,0), flag='00', motivos='         ', especie='01'):
    return rec(400,[(1,'1'),(2,'02'),(4,cnpj),(18,'1234'),(22,'00001234'),(38,a(seu,25)),(63,z(nn,7)),
        (70,mod11(z(nn,7))),(108,'5'),(109,code),(111,'110325'),(117,a('NF1001-1',10)),(135,flag),(137,motivos),
        (147,venc),(153,z(valor,13)),(174,especie),(176,z(150,13)),(189,z(0,13)),(202,z(juros[0],13)),(215,z(0,13)),
        (228,z(0,13)),(241,z(0,13)),(254,z(recebido,13)),(267,z(juros[1],13)),(280,z(0,13)),(294,'N'),
        (296,credito),(302,a('JOSE DA CONCEICAO',36)),(384,'5'),(385,'6'),(395,z(seq,6))])
d1=det(2,1,'06','100325',15000,15100,'120325','TIT-1',juros=(1500,500))
d2=det(3,12,'03','000000',2050,0,'000000','TIT-12',flag='01',motivos='001   005',especie='  ')
d3=det(4,3,'17','050425',999,999,'000000','TIT-3',flag='00',motivos='999999999',especie='07')
trl=rec(400,[(1,'9'),(2,'01'),(395,'000005')])
w('santander_retorno_400.ret',[hdr(),d1,d2,d3,trl])
w('santander_retorno_400_banco353.ret',[hdr('353'),d1,trl])
w('santander_retorno_400_outro_banco.ret',[hdr('237'),d1,trl])
w('santander_retorno_400_truncado.ret',[hdr(),d1,d2,d3[:250]])
bad=d2[:152]+'00000000020A0'+d2[165:]
w('santander_retorno_400_valor_nao_numerico.ret',[hdr(),d1,bad,d3,trl])

# ---- CNAB 400 remittance of the test titles (header date masked)
def up(t): return ''.join(c.upper() if 'a'<=c<='z' else c for c in t)   # the writers change only a-z
NOME=up('José da Conceição')
def seqf(n): return (395,z(n,6))
h=rec(400,[(1,'01REMESSA01'),(12,a('COBRANCA',15)),(27,z(TRANS,20)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'033'),
           (80,a('SANTANDER',15)),(95,'######'),(101,'0'*16),(392,'000'),(395,'000001')])
def r1(seq,nn,seu,carteira,agencia,venc,valor,especie,multa='0',pmulta=0,dmulta='000000',mora=0,ddesc='000000',desc=0,
       abat=0,instr=('00','00'),prazo='00'):
    n7=z(str(nn)[-7:],7)
    return rec(400,[(1,'1'),(2,'02'),(4,cnpj),(18,TRANS.ljust(20,'0')),(38,a(seu,25)),(63,n7),(70,mod11(n7)),
        (71,'000000'),(78,multa),(79,z(pmulta,4)),(83,'00'),(85,'0'*13),(102,dmulta),(108,carteira),(109,'01'),
        (111,a('NF1001-1',10)),(121,venc),(127,z(valor,13)),(140,'033'),(143,agencia),(148,especie),(150,'N'),
        (151,'020125'),(157,instr[0]),(159,instr[1]),(161,z(mora,13)),(174,ddesc),(180,z(desc,13)),(193,'0'*13),
        (206,z(abat,13)),(219,'01'),(221,'00052998224725'),(235,a(NOME,40)),(275,a('RUA DAS FLORES 100',40)),
        (315,a('CENTRO',12)),(327,'80010000'),(335,a('CURITIBA',15)),(350,'PR'),(382,' I'),(384,'5'),(385,'6'),
        (392,prazo),seqf(seq)])
def r2(seq,m1='',m2='',m3=''):
    return rec(400,[(1,'2'),(18,z(TRANS,20)),(48,'01'),(50,a(m1,50)),(100,'02'),(102,a(m2,50)),(152,'02'),
                    (154,a(m3,50)),(383,'I'),(384,'5'),(385,'6'),seqf(seq)])
CHAVE='PIX@LOJA.EXAMPLE.COM'
def r8(seq,tipo,parcelas,valor,txid):
    return rec(400,[(1,'8'),(2,tipo),(4,z(parcelas,2)),(6,'2'),(7,z(valor,13)),(20,'00000'),(25,z(valor,13)),
                    (38,'00000'),(43,'4'),(44,a(CHAVE,77)),(121,a(txid,35)),seqf(seq)])
LONGA='UMA LINHA DE MENSAGEM QUE PASSA DE CINQUENTA CARACTERES NO TOTAL'
lines=[h,
  r1(2,1,'TIT-1','5','12345','100325',15000,'01'), r2(3), r8(4,'01',0,15000,''),
  r1(5,1234567890,'TIT-1234567890','4','00000','200325',2050,'06',multa='4',pmulta=250,dmulta='210325',mora=33,
     ddesc='150325',desc=500,abat=100,instr=('02','06'),prazo='10'),
  r2(6,'NAO RECEBER APOS 30 DIAS','LINHA DOIS',LONGA[:50]), r2(7,'QUARTA','QUINTA',''),
  r8(8,'03',2,2050,'TX2025ABC'),
  rec(400,[(1,'9'),(2,'000009'),(8,z(17050,13)),(21,'0'*374),seqf(9)]),
]
w('santander_remessa_400.rem',lines)

# ---- CNAB 240 return
fh=rec(240,[(1,'03300000'),(17,'2'),(19,cnpj),(33,'1234'),(37,'5'),(38,'000012345'),(47,'6'),(53,'005678123'),
            (73,a('LOJA EXEMPLO LTDA',30)),(143,'2'),(144,'11032025'),(158,'000007')])
lh=rec(240,[(1,'03300011T01')])
def segT(seq,code,nn,venc,valor,seu,motivos=''):
    return rec(240,[(1,'03300013'),(9,z(seq,5)),(14,'T'),(16,code),(41,nn),(54,'5'),(55,a('NF1001-1',15)),(70,venc),
        (78,z(valor,15)),(101,a(seu,25)),(128,'1'),(133,'52998224725'),(144,a('JOSE DA CONCEICAO',40)),(194,z(150,15)),
        (209,a(motivos,10)),(219,'0'*22)])
def segU(seq,code,juros,recebido,ocorr,credito):
    return rec(240,[(1,'03300013'),(9,z(seq,5)),(14,'U'),(16,code),(18,z(juros,15)),(33,'0'*45),(78,z(recebido,15)),
        (93,z(recebido,15)),(108,'0'*30),(138,ocorr),(146,credito)])
segY=rec(240,[(1,'03300013'),(9,'00003'),(14,'Y'),(16,'06'),(18,'03'),(82,a('qr.example.com/v2/abc',77)),(159,a('tx98765',35))])
u2=segU(5,'03',0,0,'11032025','00000000')
recs=[fh,lh,segT(1,'06','0000000987654','10032025',15000,'TIT-98765','03'),segU(2,'06',100,15100,'11032025','12032025'),segY,
      segT(4,'03','0000000000124','20032025',2050,'TIT-12','AB0012'),u2,
      segT(6,'51','0000000000030','05042025',999,'TIT-3','99'),segU(7,'51',0,0,'11032025','00000000')]
lt=rec(240,[(1,'03300015'),(18,z(9,6))])
ft=rec(240,[(1,'03399999'),(18,'000001'),(24,z(11,6))])
w('santander_retorno_240.ret',recs+[lt,ft])
bad=u2[:92]+'00000000000002X'+u2[107:]
w('santander_retorno_240_valor_nao_numerico.ret',recs[:6]+[bad]+recs[7:]+[lt,ft])

# ---- CNAB 240 remittance: a new title with fine, messages and PIX (P, Q, R, Y, S) and a
# (the guarantor type follows the guarantor's Pessoa, pFisica "1" by default, even without one)
# write-off (P); file and lot dates masked
CNPJ15='0'+cnpj
T15=' '+TRANS
fh=rec(240,[(1,'03300000'),(17,'2'),(18,CNPJ15),(33,T15),(73,a('Loja Exemplo Ltda',30)),(103,a('BANCO SANTANDER',30)),
            (143,'1'),(144,'#'*8),(158,'000007'),(164,'040')])
lh=rec(240,[(1,'03300011R01'),(14,'030'),(18,'2'),(19,CNPJ15),(54,T15),(74,a('Loja Exemplo Ltda',30)),
            (184,'00000007'),(192,'#'*8)])
def ini(seq,letra,code): return [(1,'03300013'),(9,z(seq,5)),(14,letra),(16,code)]
def segP(seq,code,nn,carac,venc,valor,seu,protesto,baixa):
    n12=z(nn,12)
    return rec(240,ini(seq,'P',code)+[(18,'12345'),(23,'000012345'),(32,'6'),(33,'000012345'),(42,'6'),
        (45,z((n12+mod11(n12)).lstrip('0'),13)),(58,carac),(59,'2'),(60,'1'),(63,a('NF1001-1',15)),(78,venc),
        (86,z(valor,15)),(101,'00000'),(107,'02'),(109,'N'),(110,'02012025'),(118,'3'),(119,'0'*8),(127,'0'*15),
        (142,'0'),(143,'0'*8),(151,'0'*45),(196,a(seu,25)),(221,protesto),(225,'0'),(226,baixa),(228,'00')])
segQ=rec(240,ini(2,'Q','01')+[(18,'1'),(19,'000052998224725'),(34,a('José da Conceição',40)),
        (74,a('Rua das Flores 100 Sala 2',40)),(114,a('Centro',15)),(129,'80010'),(134,'000'),(137,a('Curitiba',15)),
        (152,'PR'),(154,'1'),(155,'0'*15),(210,'0'*12)])
segR=rec(240,ini(3,'R','01')+[(18,'0'),(19,'0'*23),(42,'0'),(43,'0'*23),(66,'2'),(67,'11032025'),(75,z(200,15)),
        (100,a('Mensagem um',40)),(140,a('Mensagem dois',40))])
segY=rec(240,ini(4,'Y','01')+[(18,'03'),(81,'4'),(82,a('pix@loja.example.com',77)),(159,a('tx98765',35))])
segS=rec(240,ini(5,'S','01')+[(18,'2'),(19,a('Mensagem tres',40))])
lines=[fh,lh,segP(1,'01',98765,'1','10032025',15000,'TIT-98765','0002','00'),segQ,segR,segY,segS,
       segP(6,'02',12,'1','20032025',2050,'TIT-12','0002','05'),
       rec(240,[(1,'03300015'),(18,z(8,6))]),rec(240,[(1,'03399999'),(18,'000001'),(24,z(10,6))])]
w('santander_remessa_240.rem',lines)

# ---- Sofisa through Santander: CNAB 400 remittance of one title (fine, protest, seven message
# lines of which five are written, an NF-e key after position 400) and a CNAB 400 return
NFE='35250311222333000181550010000012341000012345'
MSGS=['Primeira linha','Segunda','Terceira','Quarta','Quinta']
h=rec(400,[(1,'01REMESSA01'),(12,a('COBRANCA',15)),(27,a(TRANS,20)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'637'),
           (80,'BANCO SOFISA SA'),(95,'######'),(395,'000001')])
d=rec(400,[(1,'1'),(2,'02'),(4,cnpj),(18,a(TRANS,20)),(38,a('TIT-98765',25)),(63,'0'*11),(74,'000000098765'),
    (86,mod11('000000098765')),(90,'2'),(91,z(20000,13)),(104,'05'),(108,'5'),(109,'01'),(111,a('NF1001-1',10)),
    (121,'100325'),(127,z(15000,13)),(140,'033'),(143,'12345'),(148,'01'),(150,'N'),(151,'020125'),(157,'02'),(159,'00'),
    (161,'0'*13),(174,'000000'),(180,'0'*39),(219,'01'),(221,'00052998224725'),(235,a(NOME,40)),
    (275,a('RUA DAS FLORES 100',40)),(315,a('CENTRO',12)),(327,'80010000'),(335,a('CURITIBA',15)),(350,'PR'),
    (352,a('LOJA EXEMPLO LTDA',30)),(392,'10'),(394,'0'),(395,'000002')])+NFE
m=rec(400,[(1,'20')]+[(3+69*i,a(up(t),69)) for i,t in enumerate(MSGS)]+[(395,'000003')])
w('sofisa_santander_remessa_400.rem',[h,d,m,rec(400,[(1,'9'),(395,'000004')])])
def hs(banco='637'):
    return rec(400,[(1,'02RETORNO01COBRANCA'),(47,a('LOJA EXEMPLO LTDA',30)),(77,banco),(95,'110325'),(395,'000001')])
def ds(seq,nn,code,motivos,recebido,credito):
    return rec(400,[(1,'1'),(2,'02'),(4,cnpj),(38,a('TIT-%d'%nn,25)),(63,z(nn,11)),(95,z(nn,12)),(108,'5'),(109,code),
        (111,'110325'),(117,a('NF1001-1',10)),(147,'100325'),(153,z(15000,13)),(169,'1234'),(173,'5'),(174,'12'),
        (176,'0'*78),(254,z(recebido,13)),(267,'0'*13),(378,motivos),(386,credito),(395,z(seq,6))])
w('sofisa_santander_retorno_400.ret',[hs(),ds(2,98765,'06','01000000',15100,'120325'),ds(3,2,'15','05000600',0,'000000'),
    ds(4,3,'03','ZZ  0000',0,'000000'),rec(400,[(1,'9'),(395,'000005')])])
