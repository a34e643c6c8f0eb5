<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CAlarmNoticePlugin</name>
    <message>
        <location filename="calarmnoticeplugin.cpp" line="8"/>
        <source>标识</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <location filename="calarmnoticeplugin.cpp" line="9"/>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <location filename="calarmnoticeplugin.cpp" line="10"/>
        <source>使能</source>
        <translation>Enable</translation>
    </message>
    <message>
        <location filename="calarmnoticeplugin.cpp" line="20"/>
        <source>告警通知</source>
        <translation>Alarm Notice</translation>
    </message>
</context>
</TS>
