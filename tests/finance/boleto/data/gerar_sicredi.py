# Builds the Sicredi fixtures from the record positions, independently of the C++ writer: the
# remittances expected from the titles of sicredi_test.cpp (dates and times masked with '#'),
# return files to read back, and the nosso números and barcodes worked out digit by digit.
import os, datetime
out=os.path.dirname(os.path.abspath(__file__))
def rec(n, fields, fill=' '):
    line=[fill]*n
    for pos,val in fields:
        for i,ch in enumerate(val):
            line[pos-1+i]=ch
    s=''.join(line); assert len(s)==n, (len(s), fields[:2])
    return s
def z(v,w): s=str(v); assert len(s)<=w, (s,w); return s.rjust(w,'0')
def a(v,w): return v.ljust(w)[:w]
def b(v,w): return v.rjust(w)[:w]
def w(name, lines):
    with open(os.path.join(out,name),'wb') as f:
        f.write(('\r\n'.join(lines)+'\r\n').encode('cp1252'))

# ---- nosso número and barcode
def mod11(s):
    tot=0; wt=2
    for ch in reversed(s):
        tot+=int(ch)*wt; wt=2 if wt==9 else wt+1
    r=tot%11
    return 0 if r<=1 else 11-r
def dv_nn(ag,posto,cod,yy_b,seq): return mod11(ag+posto+cod+yy_b+seq)
def fator(d): return (d-datetime.date(2000,7,3)).days%9000+1000
def barra(nn9,ag,posto,cod,modal,venc,cents):
    livre='%s1%s%s%s%s10'%(modal,nn9,ag,posto,cod); livre+=str(mod11(livre))
    s='7489'+z(fator(venc),4)+z(cents,10)+livre
    tot=0; wt=2
    for ch in reversed(s):
        tot+=int(ch)*wt; wt=2 if wt==9 else wt+1
    d=11-tot%11
    if d==0 or d>9: d=1
    return s[:4]+str(d)+s[4:]
def m10(s):
    tot=0; wt=2
    for ch in reversed(s):
        p=int(ch)*wt; tot+=p//10+p%10; wt=3-wt
    return (10-tot%10)%10
def linha(bc):
    c1=bc[0:4]+bc[19:24]; c2=bc[24:34]; c3=bc[34:44]
    f=lambda c: c+str(m10(c))
    c1,c2,c3=f(c1),f(c2),f(c3)
    return '%s.%s %s.%s %s.%s %s %s'%(c1[:5],c1[5:],c2[:5],c2[5:],c3[:5],c3[5:],bc[4],bc[5:19])
if __name__=='__main__':
    for args in [('0100','02','12345','252','00001',datetime.date(2025,3,10),15000,'1'),
                 ('0100','02','12345','252','00002',datetime.date(2025,3,20),23499,'1'),
                 ('0718','00','54321','243','12345',datetime.date(2026,1,15),99999999,'3')]:
        ag,posto,cod,yb,seq,venc,cents,modal=args
        d=dv_nn(ag,posto,cod,yb,seq); nn9=yb+seq+str(d)
        bc=barra(nn9,ag,posto,cod,modal,venc,cents)
        print(yb[:2]+'/'+yb[2]+seq+'-'+str(d), bc, linha(bc))

CNPJ='11222333000181'
NN1='252000012'; NN2='252000020'; NN3='252000039'
for s_,nn in (('00001',NN1),('00002',NN2),('00003',NN3)):
    assert str(dv_nn('0100','02','12345','252',s_))==nn[-1], (s_,nn)

# ---- CNAB 400 remittance of the test titles (file date and the detail's date masked)
def seq(n): return (395,z(n,6))
END='RUA DAS FLORES,100,CENTRO,CURITIBA,PR'
h=rec(400,[(1,'01REMESSA01'),(12,a('COBRANCA',15)),(27,'12345'),(32,CNPJ),(77,'748'),(80,a('SICREDI',15)),
           (95,'########'),(111,'0000007'),(391,'2.00'),seq(1)])
d1=rec(400,[(1,'1'),(2,'A'),(3,'A'),(4,'A'),(17,'A'),(18,'A'),(19,'A'),(48,NN1),(63,'########'),(71,' '),(72,'N'),
            (74,'B'),(75,'  '),(77,'  '),(83,z(0,10)),(93,'0200'),(109,'01'),(111,a('TIT-1',10)),(121,'100325'),
            (127,z(15000,13)),(149,'A'),(150,'N'),(151,'020125'),(157,'0605'),(161,z(50,13)),(174,'010325'),
            (180,z(500,13)),(193,'0000'),(197,'000000000'),(206,z(0,13)),(219,'1'),(220,'0'),(221,'00052998224725'),
            (235,a('JOSE DA CONCEICAO',40)),(275,a(END,40)),(315,'00000'),(320,'000000'),(327,'80010000'),
            (335,'00000'),(340,'00011144477735'),(354,a('MARIA SOUZA',41)),seq(2)])
m1=rec(400,[(1,'2'),(13,NN1),(22,a('NAO RECEBER APOS 30 DIAS',80)),(102,a('JUROS DE 1% AO MES',80)),(342,a('TIT-1',10)),seq(3)])
def inf(n0,lines,tipo,s):
    f=[(1,'5E'),(3,'12345'),(8,a('TIT-1',10)),(19,tipo)]
    for i in range(4):
        k=n0+i
        f.append((20+82*i, z(k+1,2)+a(lines[k] if k<len(lines) else '',80)))
    return rec(400,f+[seq(s)])
INF=['LINHA %d'%i for i in range(1,8)]
i1=inf(0,INF,'A',4); i2=inf(4,INF,'A',5)
av=rec(400,[(1,'6'),(2,b(NN1,15)),(17,a('TIT-1',10)),(27,'00000'),(32,'00011144477735'),(46,a('MARIA SOUZA',41)),
            (87,a('AV BRASIL,5,CENTRO,',45)),(132,a('CURITIBA',20)),(152,'80020000'),(160,'PR'),seq(6)])
d7=rec(400,[(1,'7'),(2,b(NN1,15)),(17,a('TIT-1',10)),(27,'00052998224725'),(41,'00011144477735'),(55,'050325'),
            (61,z(300,13)),(74,'000000'),(80,'0'*13),seq(7)])
d2=rec(400,[(1,'1'),(2,'A'),(3,'A'),(4,'A'),(17,'A'),(18,'A'),(19,'A'),(48,NN2),(63,'########'),(71,'B'),(72,'N'),
            (74,'B'),(75,'  '),(77,'  '),(83,z(0,10)),(93,'0200'),(109,'31'),(111,a('TIT-2',10)),(121,'200325'),
            (127,z(23499,13)),(149,'C'),(150,'S'),(151,'020125'),(157,'0000'),(161,z(0,13)),(174,'000000'),
            (180,z(0,13)),(193,'0000'),(197,'000000000'),(206,z(0,13)),(219,'1'),(220,'0'),(221,'00052998224725'),
            (235,a('JOSE DA CONCEICAO',40)),(275,a(END,40)),(315,'00000'),(320,'000000'),(327,'80010000'),
            (335,'00000'),(340,' '*14),(354,' '*41),seq(8)])
t=rec(400,[(1,'91748'),(6,'12345'),seq(9)])
w('sicredi_remessa_400.rem',[h,d1,m1,i1,i2,av,d7,d2,t])

# ---- CNAB 240 remittance of three titles (file date and time, lot date masked); the guarantor
# type follows the guarantor's Pessoa, pFisica "1" by default, even without one
NOME='Loja Exemplo Ltda'.upper()
fh=rec(240,[(1,'74800000'),(18,'2'),(19,CNPJ),(53,'00100'),(59,'000000012345'),(71,'6'),(73,a(NOME,30)),
            (103,a('SICREDI',30)),(143,'1'),(144,'#'*14),(158,'000007'),(164,'081'),(167,'01600')])
lh=rec(240,[(1,'74800011R01'),(14,'040'),(18,'2'),(19,'0'+CNPJ),(54,'00100'),(60,'000000012345'),(72,'6'),
            (74,a(NOME,30)),(184,'00000007'),(192,'#'*8),(200,'00000000')])
def p(r,mov,nn,doc,venc,cents,esp,aceite,jcod,jdata,jval,dcod,ddata,dval,seu,prot,dias):
    return rec(240,[(1,'74800013'),(9,z(r,5)),(14,'P'),(16,mov),(18,'00100'),(24,'000000012345'),(36,'6'),
        (38,nn.ljust(20,'0')),(58,'11'),(60,'1'),(61,'22'),(63,a(doc,15)),(78,venc),(86,z(cents,15)),(101,'00000'),
        (107,esp),(109,aceite),(110,'02012025'),(118,jcod),(119,jdata),(127,z(jval,15)),(142,dcod),(143,ddata),
        (151,z(dval,15)),(166,z(0,15)),(181,z(0,15)),(196,a(seu,25)),(221,prot),(222,dias),(224,'100009'),(230,'0'*10)])
def q(r,mov,av='1',avdoc=' '*15,avnome=''):
    return rec(240,[(1,'74800013'),(9,z(r,5)),(14,'Q'),(16,mov),(18,'1'),(19,'000052998224725'),
        (34,a('JOSE DA CONCEICAO',40)),(74,a('RUA DAS FLORES, 100',40)),(114,a('CENTRO',15)),(129,'80010000'),
        (137,a('CURITIBA',15)),(152,'PR'),(154,av),(155,avdoc),(170,a(avnome,40)),(210,'000')])
def r(r_,mov,multa='00000000',pmulta=0,d2data='0'*8,d2val=0):
    return rec(240,[(1,'74800013'),(9,z(r_,5)),(14,'R'),(16,mov),(18,'0'),(19,d2data),(27,z(d2val,15)),(42,'0'),(43,'0'*8),
        (51,z(0,15)),(66,'2'),(67,multa),(75,z(pmulta,15)),(200,'0'*16),(216,'0'),(217,'0'*12),(231,'0')])
recs=[fh,lh,
  p(1,'01',NN1,'NF1001-1','10032025',15000,'99','N','1','00000000',50,'1','01032025',500,'TIT-1','1','05'),
  q(2,'01','1','000011144477735','MARIA SOUZA'), r(3,'01','00000000',200,'05032025',300),
  p(4,'31',NN2,'NF1001-1','20032025',23499,'12','A','3','00000000',0,'0','00000000',0,'TIT-2','3','00'),
  q(5,'31'), r(6,'31','00000000',470),
  p(7,'01',NN3,'NF1001-1','05042025',999,'99','N','3','00000000',0,'0','00000000',0,'TIT-3','8','10'),
  q(8,'01'), r(9,'01'),
  rec(240,[(1,'74800015'),(18,z(11,6)),(24,'0'*92)]),
  rec(240,[(1,'74899999'),(18,'000001'),(24,z(13,6)),(30,'000000')])]
w('sicredi_remessa_240.rem',recs)

# ---- CNAB 400 return
hr=rec(400,[(1,'02RETORNO01COBRANCA'),(27,'12345'),(32,CNPJ),(77,'748'),(80,a('SICREDI',15)),(95,'20250311'),(111,'0000042'),(395,'000001')])
def det(s,cart,nn,code,ocor,seu,venc,cents,esp,recebido,juros,motivos,credito='00000000',resp=' '):
    return rec(400,[(1,'1'),(14,cart),(48,nn),(109,code),(111,ocor),(117,a(seu,10)),(147,venc),(153,z(cents,13)),
        (175,esp),(176,z(150,13)),(189,z(0,13)),(228,z(0,13)),(241,z(0,13)),(254,z(recebido,13)),(267,z(juros,13)),
        (280,z(0,13)),(295,resp),(319,motivos),(329,credito),seq(s)])
r1=det(2,'A',NN1,'06','110325','TIT-1','100325',15000,'C',15100,100,'0000  0000','20250312')
px=rec(400,[(1,'8'),(21,a('TX2025ABC',35)),(57,a('https://pix.example.com/qr/v2/abc',77)),(135,a('00020101021226BR.GOV.BCB.PIX',256)),seq(3)])
r2=det(4,'A',NN2,'03','110325','TIT-2','200325',23499,'K',0,0,'0300  1600')
r3=det(5,'A',NN3,'19','110325','TIT-3','050425',999,' ',0,0,'          ',resp='A')
r4=det(6,'3','987654321','02','110325','TIT-4','      ',500,' ',0,0,'00A1')
tr=rec(400,[(1,'9'),(2,'2'),(3,'748'),(6,'12345'),seq(7)])
w('sicredi_retorno_400.ret',[hr,r1,px,r2,r3,r4,tr])
w('sicredi_retorno_400_truncado.ret',[hr,r1,r2[:200]])
w('sicredi_retorno_400_valor_nao_numerico.ret',[hr,r1,r2[:152]+'00000002349A9'+r2[165:],r3,tr])
w('sicredi_retorno_400_outro_banco.ret',[hr[:76]+'756'+hr[79:],r1,tr])

# ---- CNAB 240 return
fr=rec(240,[(1,'74800000'),(18,'2'),(19,CNPJ),(33,'12345'),(53,'00100'),(58,'2'),(59,'000000012345'),(71,'6'),
            (73,a('LOJA EXEMPLO LTDA',30)),(103,a('SICREDI',30)),(143,'2'),(144,'11032025'),(152,'101500'),(158,'000042'),(164,'081')])
lr=rec(240,[(1,'74800011T01'),(14,'040'),(18,'2'),(19,'0'+CNPJ),(200,'12032025')])
def T(n,code,nn,venc,cents,seu,pessoa,doc,motivos):
    return rec(240,[(1,'74800013'),(9,z(n,5)),(14,'T'),(16,code),(38,nn),(58,'1'),(59,a('NF1001-1',15)),(74,venc),
        (82,z(cents,15)),(106,a(seu,25)),(133,pessoa),(134,doc),(149,a('JOSE DA CONCEICAO',40)),(199,z(150,15)),(214,motivos)])
def U(n,code,pago,recebido,ocor,credito,juros=0):
    return rec(240,[(1,'74800013'),(9,z(n,5)),(14,'U'),(16,code),(18,z(juros,15)),(33,z(0,15)),(48,z(0,15)),(63,z(0,15)),
        (78,z(pago,15)),(93,z(recebido,15)),(108,z(0,15)),(123,z(0,15)),(138,ocor),(146,credito)])
Y=rec(240,[(1,'74800013'),(9,z(3,5)),(14,'Y'),(16,'01'),(18,'04'),(82,a('https://pix.example.com/qr/v2/abc',77)),(159,a('TX2025ABC',35))])
rets=[fr,lr,T(1,'06',NN1,'10032025',15000,'TIT-1','1','0000'+'52998224725','00  A1    '),
      U(2,'06',15100,15100,'11032025','12032025',juros=100),Y,
      T(4,'03',NN2,'20032025',23499,'TIT-2','2','0'+CNPJ,'0309      '),U(5,'03',0,0,'11032025','        '),
      rec(240,[(1,'74800015'),(18,z(7,6))]),rec(240,[(1,'74899999'),(18,'000001'),(24,z(9,6))])]
w('sicredi_retorno_240.ret',rets)
